// libFuzzer target for the save loader. Property: whatever loads, written and loaded again,
// gives the same record; whatever does not load is kept aside byte for byte and a new player
// starts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/SaveCodec.h"
#include "data/UserProfile.h"
#include "platform/Log.h"
#include "platform/store/MemoryKeyValueStore.h"

using namespace pantrova;

namespace {
// abort() is what makes libFuzzer treat a broken property as a crash and keep the input, so the
// reason is printed first.
[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "save fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer runs on the first input only, which makes this a one-time setup without
    // a separate init hook.
    static const bool quiet = [] {
        Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    Log::ClearRecent();
    const std::string text(reinterpret_cast<const char*>(data), size);

    MemoryKeyValueStore store;
    store.SetText(GameDefine::USER_DATA, text);
    store.Flush();
    // Both singletons live as long as the process, so they are dropped before each load; otherwise
    // the previous input's record could leak into this one.
    GameDataManager::ResetInstance();
    UserProfile::ResetInstance();
    GameDataManager& manager = GameDataManager::Instance();
    manager.SetStore(&store);
    manager.SetContent(DataContent{});
    manager.LoadData();
    if (!manager.Datas()) Fail("no record after loading", text);

    // The first write may differ from the input, so the comparison is between two written texts:
    // load, write, parse, write again.
    if (manager.LastLoadSource() == GameDataManager::LoadSource::Stored) {
        std::string written = SaveCodec::Write(*manager.Datas());
        GameDatas again;
        JsonErrors errors("rewritten", "GameDatas");
        if (!SaveCodec::Parse(written, again, errors))
            Fail("a loaded record does not reload", errors.Joined());
        if (SaveCodec::Write(again) != written) Fail("a reloaded record differs", written);
    } else {
        // Checked before taking element 0, which does not exist in an empty list.
        if (manager.QuarantinedKeys().empty()) Fail("an unreadable text was not kept aside", text);
        if (store.FlushedText(manager.QuarantinedKeys()[0]) != text) Fail("the kept text differs", text);
    }
    return 0;
}
