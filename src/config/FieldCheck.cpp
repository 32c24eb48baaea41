/*
 * Escapes one key for a JSON Pointer in a single pass: "a/b~c" becomes "a~1b~0c", so a slash
 * inside a key cannot split the path.
 */
#include "config/FieldCheck.h"

namespace pantrova {

std::string JsonPointerToken(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace pantrova
