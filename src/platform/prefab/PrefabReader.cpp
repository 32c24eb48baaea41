/*
 * Turns the JSON forms of vectors and colours into values and reports keys that no read asked for.
 * Each Read goes through Find, which marks the key as used even when it is absent or malformed, so
 * ReportUnknown has to run after the last Read or Skip. On failure the output keeps its previous
 * value; a malformed value adds an error, an absent one adds none.
 */
#include "platform/prefab/PrefabReader.h"

#include <cmath>

namespace pantrova {

bool PrefabReader::Read(const char* key, Vec2& out) {
    auto it = Find(key);
    if (!it) return false;
    auto finite = [](const Json& j) { return j.is_number() && std::isfinite(j.get<double>()); };
    if (finite(*it)) {
        float v = it->get<float>();
        out = {v, v};
        return true;
    }
    if (it->is_array() && it->size() == 2 && finite((*it)[0]) && finite((*it)[1])) {
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        return true;
    }
    Error(key, "expected [x, y], found " + it->dump());
    return false;
}

bool PrefabReader::ParseColor(const Json& j, Color& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        float parts[4] = {1.f, 1.f, 1.f, 1.f};
        // The length test above leaves three or four whole pairs, so s[i + d] stays in range.
        // "#ff8000" gives 255, 128 and 0, stored as 1, about 0.502 and 0, while alpha keeps its
        // initial 1.
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int v = 0;
            for (size_t d = 0; d < 2; ++d) {
                char c = s[i + d];
                int h = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
                if (h < 0) return false;
                v = v * 16 + h;
            }
            parts[k] = v / 255.f;
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float parts[4] = {1.f, 1.f, 1.f, 1.f};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            double v = j[i].get<double>();
            // Negated so that NaN, which fails both comparisons, is rejected too.
            if (!(v >= 0.0 && v <= 1.0)) return false;
            parts[i] = static_cast<float>(v);
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    return false;
}

bool PrefabReader::Read(const char* key, Color& out) {
    auto it = Find(key);
    if (!it) return false;
    if (ParseColor(*it, out)) return true;
    Error(key,
          "expected a color \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] from 0 to 1, found " + it->dump());
    return false;
}

void PrefabReader::ReportUnknown() {
    // A key read with the wrong type is already in used_, so it isn't reported again as unknown.
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!used_.count(it.key())) errors_.Add(pointer_ + "/" + it.key(), "unknown field");
}

}  // namespace pantrova
