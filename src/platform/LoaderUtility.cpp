/*
 * Reads content files through one shared loader and keeps the parsed results in a list searched by
 * path and type. A request looks in that list first, then reads the text through the resources set
 * beforehand; with none set, a miss logs an error and fails. ReadAheadShown uses the same list to
 * find pictures worth fetching before they are drawn.
 */
#include "platform/LoaderUtility.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/anim/AnimationClips.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Image.h"

namespace pantrova {

LoaderUtility& LoaderUtility::Instance() {
    static LoaderUtility instance;
    return instance;
}

// The type is part of the match, so one path read as two types gives two entries. The pointer goes
// stale once loadeds_ grows.
LoaderUtility::AssetData* LoaderUtility::FindEntry(const std::string& path, std::type_index type) {
    for (auto& e : loadeds_)
        if (e.path == path && e.type == type) return &e;
    return nullptr;
}

bool LoaderUtility::ReadAssetText(const std::string& path, std::string& out) const {
    if (!resources_) {
        Log::Error("LoaderUtility: no content folder set, cannot load " + path);
        return false;
    }
    auto text = resources_->ReadText(path);
    if (!text) {
        // `second` is true on the first failure of a path, so asking again logs nothing until
        // Clear empties the set. The read itself is still tried each time.
        if (missingReported_.insert(path).second)
            Log::Warning(std::string(resources_->Exists(path) ? "Content file unreadable: "
                                                              : "Content file missing: ") +
                         path);
        return false;
    }
    out = std::move(*text);
    return true;
}

std::string LoaderUtility::GetText(const std::string& path) {
    std::string text;
    if (!ReadAssetText(path, text)) return {};
    return text;
}

void LoaderUtility::ReadAheadShown(const Node& root) {
    if (!resources_ || !resources_->ReadsAhead()) return;
    // A lambda cannot name itself, so it is handed in as `self` to recurse.
    auto walk = [this](const Node& top, auto& self) -> void {
        for (const auto& component : top.Components()) {
            if (auto* image = dynamic_cast<const Image*>(component.get())) {
                resources_->Prefetch(image->picture, Resources::kPictureExtensions);
            } else if (auto* player = dynamic_cast<const AnimationPlayer*>(component.get());
                       player && !player->clips.empty()) {
                if (auto set = GetAsset<AnimationClips>(player->clips))
                    for (const std::string& name : set->Names())
                        for (const std::string& frame : set->Find(name)->frames)
                            resources_->Prefetch(frame, Resources::kPictureExtensions);
            }
        }
        for (const auto& child : top.Children()) self(*child, self);
    };
    walk(root, walk);
    // Index, not iterator: a clips file read above joins the list.
    for (size_t i = 0; i < loadeds_.size(); ++i)
        if (loadeds_[i].type == typeid(Prefab))
            if (auto prefab = std::static_pointer_cast<const Prefab>(loadeds_[i].asset))
                walk(prefab->Template(), walk);
}

}  // namespace pantrova
