/*
 * Defines the avatar and frame catalogue with the Visit functions that name its JSON fields.
 * Instance hands out the shared cached record and LoadAsset builds one from text. The two lookups
 * then scan its lists.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace pantrova {

struct AvatarConfig {
    std::string id;
    std::string spr;
    int32_t expries = 0;
    int32_t source = 0;

    template <class V>
    void Visit(V& v) {
        // The id is the one field marked Required, since lookups match on it; the others keep
        // their defaults when nothing is read into them.
        v("id", id, FieldMode::Required);
        v("spr", spr);
        v("expries", expries);
        v("source", source);
    }
};

struct FrameAvatarConfig {
    int32_t id = 0;
    std::string spr;

    template <class V>
    void Visit(V& v) {
        v("id", id, FieldMode::Required);
        v("spr", spr);
    }
};

// The avatar and frame catalogue. The profile stores an avatar by its id and a frame by its id
// written in decimal.
struct AvatarConfigs {
    static constexpr const char* PATH = "Games/Configs/AvatarConfigs";

    std::vector<AvatarConfig> avatars;
    std::vector<FrameAvatarConfig> frames;

    static std::shared_ptr<const AvatarConfigs> Instance();
    static std::shared_ptr<AvatarConfigs> LoadAsset(const std::string& text, const std::string& path);

    // Both lookups return a pointer into the lists, or null, so the caller must keep the record
    // alive while using it.
    const AvatarConfig* GetAvatarConfig(const std::string& id) const;
    const FrameAvatarConfig* GetFrameConfig(const std::string& id) const;

    template <class V>
    void Visit(V& v) {
        v("avatars", avatars);
        v("frames", frames);
    }
};

}  // namespace pantrova
