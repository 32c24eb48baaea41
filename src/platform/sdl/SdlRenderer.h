#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Math.h"

namespace pantrova {

class Engine;
class Image;
class Node;
class Resources;

// Where the 720x1280 design area sits in the window: uniform scale and letterbox offset.
struct Viewport {
    float scale = 1.f;
    float offsetX = 0.f;
    float offsetY = 0.f;

    static Viewport Fit(int windowWidth, int windowHeight);
    Vec2 ToDesign(Vec2 windowPoint) const {
        return {(windowPoint.x - offsetX) / scale, (windowPoint.y - offsetY) / scale};
    }
};

// Draws the node tree with SDL's renderer: images (SVG rasterised at the drawn size, PNG),
// fill amounts, texts and text fields, in the engine's drawing order with each node's
// transform and the alpha of its fade groups. Textures are cached and dropped when unused.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, Resources& resources);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to black, fills the design area with `background` and draws the tree.
    void Draw(Engine& engine, const Viewport& viewport, Color background = {0.96f, 0.92f, 0.84f, 1.f});
    // One node's widgets, inside the clip of its scroll views.
    void DrawNode(Node& node, const Affine& toScreen);

    // Cached textures, for tests and the frame benchmark.
    size_t TextureCount() const { return pictures_.size() + texts_.size(); }
    void ClearCaches();

private:
    void DrawWidgets(Node& node, const Affine& toScreen, float alpha);
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    void DrawImage(const Image& image, const Node& node, const Affine& m, float alpha);
    void DrawSliced(const Image& image, Rect rect, const Affine& m, SDL_Color color);
    void DrawText(const std::string& text, float fontSize, bool bold, bool wrap, int align, int verticalAlign,
                  Color color, Rect rect, const Affine& m, float alpha);
    void Quad(SDL_Texture* texture, Rect local, Rect uv, const Affine& m, SDL_Color color);
    void RadialFill(SDL_Texture* texture, Rect local, Rect uv, float amount, int origin, bool clockwise,
                    const Affine& m, SDL_Color color);
    Cached* Picture(const std::string& path, int w, int h);
    TTF_Font* Font(int pixels, bool bold);
    void WarnOnce(const std::string& key, const std::string& message);
    void Evict();

    SDL_Renderer* renderer_;
    Resources& resources_;
    uint64_t frame_ = 0;
    // Keyed by path and raster size (0, 0 for pictures that do not depend on it).
    std::map<std::tuple<std::string, int, int>, Cached> pictures_;
    std::map<std::string, std::string> svgText_;
    std::map<std::tuple<std::string, int, bool, int, int, uint32_t>, Cached> texts_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::set<std::string> warned_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace pantrova
