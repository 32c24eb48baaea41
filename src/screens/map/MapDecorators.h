#pragma once
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class AnimationPlayer;

// A piece of the map's scenery that comes alive a moment after the map shows (a random 0.5 to
// 2.5 s, so the pieces do not move in step): it loops its clip "animation".
class ItemDecorator : public Behaviour, public Bindable {
public:
    AnimationPlayer* anim = nullptr;

    void Bind(PrefabBinder& b) override;
    void Start() override;
    virtual void Move();

protected:
    bool moving_ = false;
};

// A rabbit that hops to and fro between two points for ever, facing where it goes. It moves
// `figure` (itself when the layout names none) so the two points can stay put beside it.
class RabbitDecorator : public ItemDecorator {
public:
    Node* figure = nullptr;
    Node* begin = nullptr;
    Node* end = nullptr;
    int i = 0;

    void Bind(PrefabBinder& b) override;
    void Start() override;
    void Move() override;

private:
    void Walk(Node* target);
};

}  // namespace pantrova
