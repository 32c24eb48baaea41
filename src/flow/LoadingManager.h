#pragma once
#include <functional>

#include "platform/Node.h"
#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;

// The full-screen image faded over scene changes and the busy panel of start-up.
class LoadingManager : public Singleton<LoadingManager>, public Bindable {
public:
    void Bind(PrefabBinder& b) override;
    static constexpr float kFadeSeconds = 0.5f;
    // Leaving the loading scene: the home screen is on screen within half a second of the
    // start-up work, fade included.
    static constexpr float kStartUpFadeSeconds = 0.25f;

    Node* imgLoadingScene = nullptr;  // carries an Image
    Node* panelLoading = nullptr;

    // Fades the loading image in (isShow) or out over `seconds`, linearly; then runs the
    // callback and, after a fade out, deactivates the image.
    void LoadScene(bool isShow, std::function<void()> callback, float seconds = kFadeSeconds);
    // The loading image at full cover at once, with no fade.
    void Cover();
    void ShowLoading(bool isShow, std::function<void()> callback = {});

    bool IsFading() const { return fading_; }
    float LoadingAlpha() const;

private:
    Routine Fade(bool isShow, std::function<void()> callback, float seconds);
    void SetAlpha(float alpha);
    uint64_t fadeRoutine_ = 0;
    bool fading_ = false;
};

}  // namespace pantrova
