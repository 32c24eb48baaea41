#pragma once

namespace pantrova {

struct SceneName {
    static constexpr const char* HOME = "HomeScene";
    static constexpr const char* LOADING = "LoadingScene";
    static constexpr const char* GAME = "GameScene";
};

// Drawing layers for canvases that must draw above their surroundings.
struct LayerName {
    static constexpr const char* DEFAULT = "Default";
    static constexpr const char* SCENE = "Scene";
    static constexpr const char* GAME = "Game";
    static constexpr const char* POPUP = "Popup";
    static constexpr const char* LOADING = "Loading";
};

}  // namespace pantrova
