#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/Log.h"
#include "services/bundle/BundleArchive.h"

namespace pantrova {

// An opened bundle with a cache of the assets made from it. An asset type T provides
//   static std::shared_ptr<T> LoadAsset(const std::string& text, const std::string& path);
// (the same contract as LoaderUtility), returning null after logging what is wrong.
class UtilsAssetBundle {
public:
    explicit UtilsAssetBundle(std::unique_ptr<BundleArchive> bundle) : assetBundle_(std::move(bundle)) {}

    const BundleArchive* Bundle() const { return assetBundle_.get(); }

    // The cached asset of that name, or loaded from the bundle and cached; a missing or
    // malformed asset is cached as none so it is reported once.
    template <class T>
    std::shared_ptr<const T> GetAssets(const std::string& path) {
        auto key = std::make_pair(path, std::type_index(typeid(T)));
        if (auto it = assets_.find(key); it != assets_.end())
            return std::static_pointer_cast<const T>(it->second);
        std::shared_ptr<const T> loaded;
        if (assetBundle_) {
            if (const std::string_view* bytes = assetBundle_->Find(path))
                loaded = T::LoadAsset(std::string(*bytes), assetBundle_->Source() + ":" + path);
        }
        assets_[key] = loaded;
        return loaded;
    }

private:
    std::unique_ptr<BundleArchive> assetBundle_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> assets_;
};

}  // namespace pantrova
