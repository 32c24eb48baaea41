#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/Json.h"

namespace pantrova::testing {

// Reads a record from inline JSON, failing the test with the reader's errors.
template <class T>
T Read(const std::string& text) {
    T out{};
    JsonErrors errors("inline", "test");
    Json j;
    EXPECT_TRUE(ParseJson(text, j, errors)) << errors.Joined();
    EXPECT_TRUE(FromJson(j, out, errors)) << errors.Joined();
    return out;
}

// The errors of reading a record from inline JSON.
template <class T>
std::string ReadErrors(const std::string& text) {
    T out{};
    JsonErrors errors("inline", "test");
    Json j;
    if (ParseJson(text, j, errors)) FromJson(j, out, errors);
    return errors.Joined();
}

}  // namespace pantrova::testing
