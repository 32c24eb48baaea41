/*
 * Turns text into JSON documents and back, and gathers readable errors on the way. ParseJson
 * reports failures through JsonErrors rather than by throwing, while DumpJson is also the fallback
 * of AppendString for text that needs escaping. TypeName words the "found ..." half of type
 * errors.
 */
#include "platform/Json.h"

namespace pantrova {

void JsonErrors::Add(const std::string& pointer, const std::string& message) {
    // A record name set for later must be built first, or the line would carry the previous one.
    SettleRecord();
    std::string line = file_.empty() ? "" : file_ + ": ";
    if (!record_.empty()) line += record_ + ": ";
    line += (pointer.empty() ? "/" : pointer) + ": " + message;
    errors_.push_back(std::move(line));
}

std::string JsonErrors::Joined() const {
    std::string out;
    for (auto& e : errors_) {
        if (!out.empty()) out += '\n';
        out += e;
    }
    return out;
}

bool ParseJson(const std::string& text, Json& out, JsonErrors& errors) {
    // The parser stops at a NUL byte as if the text ended there, so a document followed by a
    // NUL and anything else would pass; no JSON text holds one.
    if (size_t nul = text.find('\0'); nul != std::string::npos) {
        // `nul` counts from 0, the reported byte from 1: a NUL at index 4 is byte 5.
        errors.Add("", "not valid JSON (byte " + std::to_string(nul + 1) + "): a NUL byte");
        out = Json();
        return false;
    }
    try {
        out = Json::parse(text, nullptr, true, false);
        return true;
    } catch (const Json::parse_error& e) {
        errors.Add("", std::string("not valid JSON (byte ") + std::to_string(e.byte) + "): " + e.what());
    } catch (const std::exception& e) {
        // Number overflow lands here: 1e999 is an out_of_range exception, not a parse_error.
        errors.Add("", std::string("not valid JSON: ") + e.what());
    }
    out = Json();
    return false;
}

std::string DumpJson(const Json& j, int indent) {
    // The default error handler would throw on invalid UTF-8.
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace json_detail {
void AppendString(std::string& out, std::string_view text) {
    // The scan finishes before anything is appended, so falling back never leaves half a text in
    // `out`.
    for (unsigned char c : text)
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') {
            out += DumpJson(Json(std::string(text)));
            return;
        }
    out += '"';
    out += text;
    out += '"';
}

std::string TypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true/false";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a fraction " + j.dump();
        // Signed and unsigned integers both end here.
        default:
            return "a number " + j.dump();
    }
}
}  // namespace json_detail

}  // namespace pantrova
