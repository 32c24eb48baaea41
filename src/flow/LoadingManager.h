#pragma once
#include <functional>

#include "flow/Singleton.h"
#include "platform/Node.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;

// The full-screen image faded over scene changes and the busy panel of start-up.
class LoadingManager : public Singleton<LoadingManager>, public Bindable {
public:
    void Bind(PrefabBinder& b) override;
    static constexpr float kFadeSeconds = 0.5f;

    Node* imgLoadingScene = nullptr;  // carries an Image
    Node* panelLoading = nullptr;

    // Fades the loading image in (isShow) or out over 0.5 s, linearly; then runs the callback
    // and, after a fade out, deactivates the image.
    void LoadScene(bool isShow, std::function<void()> callback);
    void ShowLoading(bool isShow, std::function<void()> callback = {});

    bool IsFading() const { return fading_; }
    float LoadingAlpha() const;

private:
    Routine Fade(bool isShow, std::function<void()> callback);
    void SetAlpha(float alpha);
    uint64_t fadeRoutine_ = 0;
    bool fading_ = false;
};

}  // namespace pantrova
