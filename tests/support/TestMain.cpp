#include <gtest/gtest.h>

#include "platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through Log::Recent; keep stderr for real errors.
    pantrova::Log::SetMinEchoLevel(pantrova::LogLevel::Error);
    return RUN_ALL_TESTS();
}
