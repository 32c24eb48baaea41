#pragma once
#include "platform/Node.h"

namespace pantrova {

class Image;

// The display parts of a station, set with the kitchen layout.
struct PlacementCommon {
    Node* panelUnlock = nullptr;  // shown while the station is usable
    Node* panelLock = nullptr;    // the quiet marker of a locked station the player can buy
    Node* panelFood = nullptr;    // anchor of the station's food and machine items
    Image* imgFood = nullptr;
    // Locked, but an upgrade of a line the player owns opens it.
    bool opensWithUpgrade = false;

    // A locked station is not drawn, unless an upgrade the player can buy opens it: then only
    // its marker shows, where it will stand.
    void SetUnlock(bool isUnlock, bool buyable = false) {
        opensWithUpgrade = !isUnlock && buyable;
        if (panelUnlock) panelUnlock->SetActive(isUnlock);
        if (panelLock) panelLock->SetActive(opensWithUpgrade);
    }
    void Clear() {}
};

}  // namespace pantrova
