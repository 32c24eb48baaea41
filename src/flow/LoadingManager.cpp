/*
 * Runs the fade of the full-screen loading image and switches the busy panel. LoadScene keeps one
 * Fade routine at a time, tracked by fadeRoutine_ and fading_, and Cover ends it and jumps to full
 * cover. The opacity is kept in the image's own colour, so a fade reads its starting point from
 * there.
 */
#include "flow/LoadingManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/widgets/Image.h"

namespace pantrova {

void LoadingManager::Bind(PrefabBinder& b) {
    b.Field("imgLoadingScene", imgLoadingScene);
    b.Field("panelLoading", panelLoading);
}

void LoadingManager::LoadScene(bool isShow, std::function<void()> callback, float seconds) {
    // A fade cut short here never reaches its end, so its callback does not run.
    if (fadeRoutine_) StopRoutine(fadeRoutine_);
    if (imgLoadingScene) imgLoadingScene->SetActive(true);
    fading_ = true;
    if (Engine* engine = Engine::TryGet()) seconds = engine->Access().FadeSeconds(seconds);
    fadeRoutine_ = StartRoutine(Fade(isShow, std::move(callback), seconds));
    if (!fadeRoutine_) {
        // Not in the world (no running manager): finish at once so a scene change still happens.
        fading_ = false;
        SetAlpha(isShow ? 1.f : 0.f);
        if (!isShow && imgLoadingScene) imgLoadingScene->SetActive(false);
    }
}

void LoadingManager::Cover() {
    if (fadeRoutine_) StopRoutine(fadeRoutine_);
    fadeRoutine_ = 0;
    fading_ = false;
    if (imgLoadingScene) imgLoadingScene->SetActive(true);
    SetAlpha(1.f);
}

Routine LoadingManager::Fade(bool isShow, std::function<void()> callback, float seconds) {
    // Starting from the present alpha keeps a fade that replaces another from jumping. Fading out
    // from 1 over 0.5 s, alpha is 0.5 after 0.25 s.
    float from = LoadingAlpha();
    float to = isShow ? 1.f : 0.f;
    float elapsed = 0.f;
    while (elapsed < seconds - 1e-5f) {
        co_await NextFrame();
        elapsed += Engine::Get().Time().deltaTime;
        SetAlpha(from + (to - from) * std::min(1.f, elapsed / seconds));
    }
    SetAlpha(to);
    // Cleared before the callback, so the callback can start another LoadScene without stopping
    // the routine it is running in.
    fading_ = false;
    fadeRoutine_ = 0;
    if (callback) callback();
    if (!isShow && imgLoadingScene) imgLoadingScene->SetActive(false);
}

void LoadingManager::SetAlpha(float alpha) {
    if (!imgLoadingScene) return;
    if (auto* img = imgLoadingScene->GetComponent<Image>()) img->color.a = alpha;
}

float LoadingManager::LoadingAlpha() const {
    if (!imgLoadingScene) return 0.f;
    auto* img = imgLoadingScene->GetComponent<Image>();
    return img ? img->color.a : 0.f;
}

void LoadingManager::ShowLoading(bool isShow, std::function<void()>) {
    if (panelLoading) panelLoading->SetActive(isShow);
}

}  // namespace pantrova
