#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Resources.h"

namespace pantrova {

class Node;

// Assets by content path, cached by path and tagged with the scene that loaded them.
// A type T is loadable when it has
//   static std::shared_ptr<T> LoadAsset(const std::string& text, const std::string& path);
// which returns null (after logging what is wrong and where) for a malformed file.
// Assets are shared read-only: the cache and every holder keep them alive together.
class LoaderUtility {
public:
    struct AssetData {
        std::string scene;
        std::string path;
        std::type_index type{typeid(void)};
        std::shared_ptr<const void> asset;
    };

    static LoaderUtility& Instance();

    void SetResources(Resources* resources) { resources_ = resources; }
    Resources* GetResources() const { return resources_; }

    template <class T>
    std::shared_ptr<const T> GetAsset(const std::string& path) {
        if (auto* hit = FindEntry(path, typeid(T))) return std::static_pointer_cast<const T>(hit->asset);
        std::string text;
        if (!ReadAssetText(path, text)) return nullptr;
        std::shared_ptr<T> loaded = T::LoadAsset(text, path);
        if (!loaded) return nullptr;
        loadeds_.push_back({"Application", path, typeid(T), loaded});
        return loaded;
    }

    // The text at `path`, or the empty text when there is none.
    std::string GetText(const std::string& path);
    // Reads ahead what a tree may show later (the pictures of its nodes, hidden ones too, and
    // the clips and frames of its animations) and what the prefabs read so far may show once
    // cloned, so play does not wait on the disk. Only where the resources read ahead.
    void ReadAheadShown(const Node& root);
    void Clear() {
        loadeds_.clear();
        missingReported_.clear();
    }
    // Assets read by an earlier world of this process from the same content, handed back so
    // that one running many worlds in a row (the simulator) parses each file once.
    void Adopt(const std::vector<AssetData>& entries) {
        for (const AssetData& e : entries)
            if (!FindEntry(e.path, e.type)) loadeds_.push_back(e);
    }
    const std::vector<AssetData>& Loadeds() const { return loadeds_; }

private:
    AssetData* FindEntry(const std::string& path, std::type_index type);
    bool ReadAssetText(const std::string& path, std::string& out) const;

    Resources* resources_ = nullptr;
    std::vector<AssetData> loadeds_;
    // Content paths already logged as missing: a screen that asks again says nothing new.
    mutable std::set<std::string, std::less<>> missingReported_;
};

}  // namespace pantrova
