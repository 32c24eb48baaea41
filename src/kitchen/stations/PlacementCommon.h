#pragma once
#include "platform/Node.h"

namespace pantrova {

class Image;

// The display parts of a station, set with the kitchen layout.
struct PlacementCommon {
    Node* panelUnlock = nullptr;  // shown while the station is usable
    Node* panelLock = nullptr;    // shown while it is locked
    Node* panelFood = nullptr;    // anchor of the station's food and machine items
    Image* imgFood = nullptr;

    void SetUnlock(bool isUnlock) {
        if (panelUnlock) panelUnlock->SetActive(isUnlock);
        if (panelLock) panelLock->SetActive(!isUnlock);
    }
    void Clear() {}
};

}  // namespace pantrova
