#include "BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>

#include "data/LevelDatas.h"
#include "flow/GameManager.h"
#include "kitchen/bot/KitchenBot.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/widgets/Button.h"

namespace pantrova {
namespace {

struct Page {
    Engine* engine = nullptr;
    std::function<void()> flush;
    std::string scene;
    std::unique_ptr<KitchenBot> bot;
    std::string botTaps;  // centres the bot asked for since the driver last read them
    std::string answer;   // the text handed to the page
};
Page& ThePage() {
    static Page page;
    return page;
}

std::string Centre(Node* node) {
    if (!node || !node->ActiveInHierarchy()) return "";
    Rect r = node->LocalRect();
    Vec2 c = node->WorldTransform().Apply({r.x + r.w / 2.f, r.y + r.h / 2.f});
    char text[64];
    std::snprintf(text, sizeof text, "%.1f,%.1f", c.x, c.y);
    return text;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    // A hidden page may be closed without another word: what is pending is saved now.
    if (event->hidden && ThePage().flush) ThePage().flush();
    return EM_FALSE;
}

}  // namespace

void BrowserPage::Install(Engine& engine, std::function<void()> flush) {
    ThePage().engine = &engine;
    ThePage().flush = std::move(flush);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
}

void BrowserPage::EveryFrame() {
    Page& page = ThePage();
    bool loading = GameManager::HasInstance() && GameManager::Instance()->IsLoadingScene();
    if (!loading && page.engine->ActiveSceneName() != page.scene) {
        page.scene = page.engine->ActiveSceneName();
        std::printf("pantrova: scene %s\n", page.scene.c_str());
    }
    if (page.bot) page.bot->Update();
}

}  // namespace pantrova

using namespace pantrova;

// The test driver's questions; each answer stays valid until the next question.
extern "C" {

// The centre of the node at `path` from the world root, or of the first active button whose
// operation is `path` after "button:", in design pixels as "x,y"; empty when not shown.
EMSCRIPTEN_KEEPALIVE const char* pantrova_centre(const char* path) {
    Page& page = ThePage();
    std::string query = path;
    Node* node = query.rfind("button:", 0) == 0
                     ? Button::FindActive(page.engine->WorldRoot(), query.substr(7))
                     : page.engine->FindNode(query);
    page.answer = Centre(node);
    return page.answer.c_str();
}

// Starts the autoplay bot as an adviser: its taps are not made but queued as centres for the
// driver to click.
EMSCRIPTEN_KEEPALIVE void pantrova_bot_start(int seed) {
    Page& page = ThePage();
    page.bot = std::make_unique<KitchenBot>(
        [&page](Node* node) {
            std::string c = Centre(node);
            if (c.empty()) return;
            if (!page.botTaps.empty()) page.botTaps += ";";
            page.botTaps += c;
        },
        [&page] { return static_cast<double>(page.engine->Time().unscaledTime); },
        static_cast<uint32_t>(seed));
}

// The centres the bot asked for since the last call, "x,y;x,y".
EMSCRIPTEN_KEEPALIVE const char* pantrova_bot_taps() {
    Page& page = ThePage();
    page.answer = std::move(page.botTaps);
    page.botTaps.clear();
    return page.answer.c_str();
}

// The stars the save records for a level (0 when it was never won), -1 before the save loaded.
EMSCRIPTEN_KEEPALIVE int pantrova_level_states(int map, int level) {
    if (!LevelDatas::Instance()) return -1;
    LevelData* record = LevelDatas::Instance()->GetLevelData(map, level);
    return record ? record->states : 0;
}

// The save store's text at `key` ("" when none), and a durable write of it: the driver uses
// them to check what was kept and to spoil a record as a broken disk would.
EMSCRIPTEN_KEEPALIVE const char* pantrova_store_get(const char* key) {
    KeyValueStore* store = Services::Get().store;
    ThePage().answer = store ? store->GetText(key) : "";
    return ThePage().answer.c_str();
}
EMSCRIPTEN_KEEPALIVE int pantrova_store_put(const char* key, const char* text) {
    KeyValueStore* store = Services::Get().store;
    if (!store) return 0;
    store->SetText(key, text);
    return store->Flush() ? 1 : 0;
}
}

#else

namespace pantrova {
void BrowserPage::Install(Engine&, std::function<void()>) {}
void BrowserPage::EveryFrame() {}
}  // namespace pantrova

#endif
