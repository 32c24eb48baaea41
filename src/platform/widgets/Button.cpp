#include "platform/widgets/Button.h"

#include "platform/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"

namespace pantrova {
namespace {
std::function<void(const std::string&)>& CuePlayer() {
    static std::function<void(const std::string&)> player;
    return player;
}
}  // namespace

void Button::SetCuePlayer(std::function<void(const std::string& path)> player) {
    CuePlayer() = std::move(player);
}

void Button::PlayCue(const std::string& path) {
    if (!path.empty() && CuePlayer()) CuePlayer()(path);
}

void Button::OnTap() {
    Node* self = GetNode();
    if (!interactable) {
        if (Useful()) {
            PlayCue(kRefusedSound);
            if (self && pressMotion && CurrentTweens()) DoPunchPosition(self, {10.f, 0.f}, 0.3f, 6, 0.5f);
        }
        return;
    }
    if (Useful()) {
        PlayCue(sound);
        if (self && pressMotion && CurrentTweens()) {
            // The dip ends on the scale it started from, so taps in a row never shrink it.
            DoPunchScale(self, {-0.08f, -0.08f}, kPressSeconds, 1, 0.f);
            if (!pressedPicture.empty()) {
                ShowPicture(pressedPicture);
                ObjectRef<Component> ref(this);
                To([] { return 0.f; }, [](float) {}, 1.f, kPressSeconds).SetTarget(self).OnComplete([ref] {
                    if (auto* b = dynamic_cast<Button*>(ref.Get()); b && b->interactable)
                        b->ShowPicture(b->normalPicture_);
                });
            }
        }
    }
    onClick.Invoke();
}

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!disabledPicture.empty()) ShowPicture(value ? normalPicture_ : disabledPicture);
}

void Button::ShowPicture(const std::string& picture) {
    Node* self = GetNode();
    auto* image = self ? self->GetComponent<Image>() : nullptr;
    if (!image) return;
    if (!pictureRead_) {
        normalPicture_ = image->picture;
        pictureRead_ = true;
    }
    image->picture = picture.empty() ? normalPicture_ : picture;
}

void Button::SetBoundListener(std::function<void()> listener) {
    if (boundToken_) onClick.Remove(boundToken_);
    boundToken_ = listener ? onClick.Add(std::move(listener)) : 0;
}

std::unique_ptr<Component> Button::CloneComponent() const {
    auto c = std::make_unique<Button>();
    c->operation = operation;
    c->interactable = interactable;
    c->pressedPicture = pressedPicture;
    c->disabledPicture = disabledPicture;
    c->sound = sound;
    c->pressMotion = pressMotion;
    return c;
}

Node* Button::FindActive(Node& root, const std::string& operation) {
    if (!root.ActiveSelf()) return nullptr;
    if (auto* b = root.GetComponent<Button>(); b && b->operation == operation) return &root;
    for (auto& child : root.Children())
        if (Node* n = FindActive(*child, operation)) return n;
    return nullptr;
}

}  // namespace pantrova
