/*
 * Finds, opens and keeps the content bundle. Start calls DownLoad, which registers a callback and
 * runs DownLoadAssets; that tries, in order, the bundle already open, a local copy in the data
 * folder (unless caching is asked for), an adopted bundle and the shipped file. A freshly opened
 * archive is parked in pending_ while Fire tells the listeners, and the start-up callback moves it
 * into the UtilsAssetBundle wrapper. Failure reaches the listeners as a null pointer.
 */
#include "services/bundle/AssetBundleHelper.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "services/bundle/FileUtility.h"

namespace pantrova {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path>& StreamingOverride() {
    static std::optional<fs::path> folder;
    return folder;
}

// The three failures stay apart: error for a file that cannot be read, empty bytes for an empty
// one, and a null archive with openError for a malformed one.
struct FetchResult {
    std::string error;  // set when the file could not be read at all
    std::string bytes;
    std::unique_ptr<BundleArchive> archive;
    std::string openError;
};

// Reads and checks the archive. It runs on the frame loop: the bundle is small, and a kitchen
// must never depend on how fast another thread was.
FetchResult Fetch(fs::path url, std::string name) {
    FetchResult r;
    std::error_code ec;
    if (!fs::is_regular_file(url, ec)) {
        r.error = "cannot open " + url.string() + ": no such file";
        return r;
    }
    std::ifstream in(url, std::ios::binary);
    if (!in) {
        r.error = "cannot open " + url.string();
        return r;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    r.bytes = ss.str();
    // Open gets a copy of the bytes, because DownLoadAssets may still need them to save the local
    // copy.
    if (!r.bytes.empty()) r.archive = BundleArchive::Open(r.bytes, name, r.openError);
    return r;
}
}  // namespace

void AssetBundleHelper::Init() {
    callbacks_ = std::make_unique<Event<BundleArchive*>>();
}

void AssetBundleHelper::Start() {
    DownLoad(
        GetAssetBundlePath(kBundleName), kBundleName,
        [this](BundleArchive* bundle) {
            // Set before the null test, so a failed load settles too and the loading scene does
            // not wait forever.
            settled_ = true;
            if (!bundle) {
                Log::Error("KHONG LOAD DC BUNBLE");
                Log::Debug("KHONG LOAD DC BUNDEL");
                return;
            }
            OnOpened(std::move(pending_));
        },
        false);
}

fs::path AssetBundleHelper::GetStreamingAssetPath() {
    if (StreamingOverride()) return *StreamingOverride();
    if (const char* env = std::getenv("PANTROVA_STREAMING_DIR"); env && *env) return env;
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    // Two levels up from the executable: /opt/game/bin/app gives /opt/game/data.
    if (!ec) return exe.parent_path().parent_path() / "data";
    return "data";
}

void AssetBundleHelper::SetStreamingAssetPath(std::optional<fs::path> folder) {
    StreamingOverride() = std::move(folder);
}

std::string AssetBundleHelper::GetPathByRuntimePlatform(const std::string& path) {
    return std::string(kPlatformFolder) + "/" + path;
}

fs::path AssetBundleHelper::GetAssetBundlePath(const std::string& assetName) {
    return GetStreamingAssetPath() / GetPathByRuntimePlatform(assetName);
}

void AssetBundleHelper::DownLoad(const fs::path& url, const std::string& fileName, BundleCallback callback,
                                 bool cache) {
    Log::Debug("DOWN LOAD DATA: URL: " + url.string() + ", FILE NAME " + fileName + " ");
    if (!callbacks_) Init();
    if (callback) callbacks_->Add(std::move(callback));
    StartRoutine(DownLoadAssets(url, fileName, cache));
}

void AssetBundleHelper::Fire(BundleArchive* bundle) {
    callbacks_->Invoke(bundle);
}

void AssetBundleHelper::OnOpened(std::unique_ptr<BundleArchive> bundle) {
    // Null when DownLoadAssets reported a bundle that already has its wrapper: nothing was parked
    // in pending_ then, and the current wrapper must stay.
    if (!bundle) return;
    for (auto& name : bundle->Names()) Log::Debug("BUNDLE NAME: " + name);
    utilsAssetBundle_ = std::make_unique<UtilsAssetBundle>(std::move(bundle));
}

// The path and name are taken by value because the coroutine goes on after DownLoad has returned,
// when its reference parameters may no longer be valid.
Routine AssetBundleHelper::DownLoadAssets(fs::path url, std::string fileName, bool cache) {
    co_await NextFrame();
    if (utilsAssetBundle_ && utilsAssetBundle_->Bundle() &&
        FileUtility::IsSameFile(utilsAssetBundle_->Bundle()->Source(), fileName)) {
        downing_ = false;
        Fire(const_cast<BundleArchive*>(utilsAssetBundle_->Bundle()));
        co_await NextFrame();
        co_return;
    }
    std::string copyPath = GetPathByRuntimePlatform(fileName);
    if (!cache && FileUtility::Exists(copyPath)) {
        pending_ = FileUtility::ReadAssetBunld(copyPath);
        if (pending_) {
            downing_ = false;
            Fire(pending_.get());
            Log::Error("LOAD LOCAL DATA");
            co_await NextFrame();
            co_return;
        }
        // A damaged copy must not cost the player the shipped kitchens.
        Log::Error("the local copy " + copyPath + " could not be opened; using the shipped bundle");
    }
    if (adopted_ && adopted_->Bundle() && FileUtility::IsSameFile(adopted_->Bundle()->Source(), fileName)) {
        // The same frames as a fetch, so a world that adopts plays exactly as one that read.
        co_await NextFrame();
        // The wrapper has to be in place before Fire, which hands out a pointer to the archive
        // inside it.
        utilsAssetBundle_ = std::move(adopted_);
        Fire(const_cast<BundleArchive*>(utilsAssetBundle_->Bundle()));
        co_return;
    }
    downing_ = true;
    FetchResult result = Fetch(url, fileName);
    downing_ = false;
    if (!result.error.empty()) {
        Log::Error(result.error);
        Fire(nullptr);
        co_return;
    }
    if (result.bytes.empty()) {
        Log::Error("NOT DATA BUNDLE");
        Fire(nullptr);
        co_return;
    }
    if (!result.archive) Log::Error(result.openError);
    // Bytes are cached only if they opened as a valid archive, so a damaged file does not become
    // the local copy.
    if (cache && result.archive) FileUtility::SaveFile(copyPath, result.bytes);
    co_await NextFrame();
    pending_ = std::move(result.archive);
    Fire(pending_.get());
}

}  // namespace pantrova
