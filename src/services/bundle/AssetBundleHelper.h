#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Event.h"
#include "platform/Singleton.h"
#include "services/bundle/UtilsAssetBundle.h"

namespace pantrova {

// Opens the content bundle "velmaro" when it starts and hands out the kitchen layout of a map.
// The loading scene waits until it has settled, so no level is entered before.
class AssetBundleHelper : public Singleton<AssetBundleHelper> {
public:
    static constexpr const char* kBundleName = "velmaro";
    static constexpr const char* kPlatformFolder = "Android";

    using BundleCallback = std::function<void(BundleArchive*)>;

    void Init() override;
    void Start() override;

    // The read-only data folder shipped with the game: the one set for tests, else
    // $PANTROVA_STREAMING_DIR, else "data" beside the executable's folder.
    static std::filesystem::path GetStreamingAssetPath();
    static void SetStreamingAssetPath(std::optional<std::filesystem::path> folder);
    static std::string GetPathByRuntimePlatform(const std::string& path);
    static std::filesystem::path GetAssetBundlePath(const std::string& assetName);

    void DownLoad(const std::filesystem::path& url, const std::string& fileName, BundleCallback callback,
                  bool cache);

    // The kitchen layout asset named by the map number, or none when the bundle is not open or
    // has no such asset. T is the kitchen's layout record (see UtilsAssetBundle).
    template <class T>
    std::shared_ptr<const T> KitchenTable(int mapid) {
        if (!utilsAssetBundle_) return nullptr;
        return utilsAssetBundle_->GetAssets<T>(std::to_string(mapid));
    }

    bool IsDownloading() const { return downing_; }
    bool IsOpen() const { return utilsAssetBundle_ != nullptr; }
    // True once the start-up fetch has ended, opened or not.
    bool IsSettled() const { return settled_; }
    UtilsAssetBundle* Bundle() { return utilsAssetBundle_.get(); }
    // A bundle an earlier world of this process opened, with the assets made from it: the
    // start-up fetch takes it instead of reading and checking the file again when it names the
    // same bundle (the simulator plays many worlds in a row on content that does not change).
    void AdoptBundle(std::unique_ptr<UtilsAssetBundle> bundle) { adopted_ = std::move(bundle); }
    std::unique_ptr<UtilsAssetBundle> TakeBundle() { return std::move(utilsAssetBundle_); }

private:
    Routine DownLoadAssets(std::filesystem::path url, std::string fileName, bool cache);
    void OnOpened(std::unique_ptr<BundleArchive> bundle);
    void Fire(BundleArchive* bundle);

    bool downing_ = false;
    bool settled_ = false;
    float progress_ = 0.f;
    float totalProgress_ = 0.f;
    std::unique_ptr<Event<BundleArchive*>> callbacks_;
    std::unique_ptr<UtilsAssetBundle> utilsAssetBundle_;
    std::unique_ptr<UtilsAssetBundle> adopted_;
    // Archives opened before their wrapper takes them (the wrapper then owns them).
    std::unique_ptr<BundleArchive> pending_;
};

}  // namespace pantrova
