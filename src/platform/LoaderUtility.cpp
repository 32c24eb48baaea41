#include "platform/LoaderUtility.h"

#include <algorithm>

#include "platform/Log.h"

namespace pantrova {

LoaderUtility& LoaderUtility::Instance() {
    static LoaderUtility instance;
    return instance;
}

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

}  // namespace pantrova
