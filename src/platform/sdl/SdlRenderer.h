#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"

namespace pantrova {

class Engine;
class Image;
class Node;
class Resources;
class SdlStartCache;

// Where the screen's frame sits in the window. The frame takes the window's shape from 9:21
// (720x1680 design pixels) to 3:4 (960x1280), keeping 720 wide on a tall window and 1280
// high on a wide one; beyond those shapes the rest of the window is letterboxed. Uniform
// scale and letterbox offset.
struct Viewport {
    Vec2 frame{720.f, 1280.f};
    float scale = 1.f;
    float offsetX = 0.f;
    float offsetY = 0.f;

    static Viewport Fit(int windowWidth, int windowHeight);
    // A given frame at the largest size the window holds, letterboxed.
    static Viewport Fit(int windowWidth, int windowHeight, Vec2 frame);
    Vec2 ToDesign(Vec2 windowPoint) const {
        return {(windowPoint.x - offsetX) / scale, (windowPoint.y - offsetY) / scale};
    }
};

// One call the renderer made to SDL during a frame, kept when recording (the frame benchmark
// replays them as a bare SDL program would).
struct SdlDrawCall {
    enum class Kind { Fill, Copy, Geometry, Clip };  // Clip: to `src`, none when it is empty
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Draws the node tree with SDL's renderer: images (SVG rasterised once at the size they are
// drawn, sliced pictures composed once at theirs, PNG), fill amounts, texts and text fields,
// in the engine's drawing order with each node's transform and the alpha of its fade groups.
// Textures live in a cache capped by memory; what was drawn this frame is never dropped.
// Picture files are looked up once per path.
class SdlRenderer {
public:
    // Texture memory kept before the least recently drawn ones go.
    static constexpr size_t kCacheBytes = size_t{96} << 20;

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
    size_t TextureBytes() const { return bytes_; }
    // Pictures rasterised (or composed) since the renderer was made; of them and of the texts,
    // how many came from the start cache instead.
    uint64_t RasterCount() const { return rasters_; }
    uint64_t StartCacheTaken() const { return startTaken_; }
    void ClearCaches();
    // While set, every SDL drawing call of a frame is appended to `calls`.
    void Record(std::vector<SdlDrawCall>* calls) { record_ = calls; }
    // The start cache in `file` (SdlStartCache): the pictures and texts the frames draw until
    // EndStartCache come from it where it holds them, and what they made goes into it.
    void UseStartCache(const std::filesystem::path& file);
    // After the first frame is on the screen: writes the file anew when that frame made
    // anything it did not hold, and stops using it.
    void EndStartCache();

private:
    void DrawWidgets(Node& node, const Affine& toScreen, float alpha);
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    // A picture path resolved once: its file, and the SVG text or PNG pixels read once.
    struct PictureFile {
        bool found = false;
        bool svg = false;
        std::filesystem::path file;
        std::string svgText;
        SDL_Surface* png = nullptr;    // ARGB8888
        int nativeW = 0, nativeH = 0;  // its own size, once known
        float aspect = 0.f;            // width over height, once known
        uint64_t contentHash = 0;      // of the SVG text, once the start cache asked
    };
    // How a picture is kept: plain at a size, or sliced and composed at one.
    struct PictureKey {
        std::string path;
        int w = 0, h = 0;
        uint64_t slice = 0;   // 0: plain; else the borders in drawn pixels, packed
        uint64_t source = 0;  // sliced: the size of the raster the parts are cut from
        bool operator==(const PictureKey&) const = default;
    };
    struct PictureKeyHash {
        size_t operator()(const PictureKey& k) const;
    };
    // The drawn size of an image over the last frames: a size that changes every frame (a
    // scale tween) uses the stepped rasters instead of rasterising each new size.
    struct SizeTrack {
        int w = 0, h = 0;
        uint64_t changed = 0, seen = 0;
        // The picture the size belongs to: a new one may take a destroyed one's address.
        std::weak_ptr<char> owner;
    };
    void DrawImage(const Image& image, const Node& node, const Affine& m, float alpha);
    // The colour of `node` when it is an opaque plain fill over the whole screen.
    std::optional<SDL_Color> Ground(const Node& node, const Affine& toScreen) const;
    // Whether `r` under `m` lies wholly outside the screen.
    bool OffScreen(Rect r, const Affine& m) const;
    void DrawSliced(const Image& image, Rect rect, const Affine& m, SDL_Color color);
    // The picture mirrored across the `sides` of `r`, out to the frame's edges.
    void DrawExtended(SDL_Texture* texture, Rect r, const Affine& m, SDL_Color color, unsigned sides);
    // `minScale` below 1 lets the text shrink to fit its rect.
    void DrawText(const std::string& text, float fontSize, bool bold, bool wrap, float minScale, int align,
                  int verticalAlign, Color color, Rect rect, const Affine& m, float alpha);
    void Quad(SDL_Texture* texture, Rect local, Rect uv, const Affine& m, SDL_Color color);
    void RadialFill(SDL_Texture* texture, Rect local, Rect uv, float amount, int origin, bool clockwise,
                    const Affine& m, SDL_Color color);
    Cached* Picture(const std::string& path, int w, int h);
    Cached* ComposedSlices(const Image& image, Rect rect, const Affine& m, int w, int h);
    PictureFile* File(const std::string& path);
    // ARGB8888 pixels of the picture at `w`x`h` (stretched when `stretch`, else fitted inside
    // keeping its shape); 0x0 is its own size. The caller frees it.
    SDL_Surface* Raster(PictureFile& file, int w, int h, bool stretch);
    // The kept picture, marked as drawn this frame; null when there is none.
    Cached* Find(const PictureKey& key);
    Cached* Keep(PictureKey key, SDL_Surface* surface, const std::string& path);
    bool NativeSize(PictureFile& file);
    // A drawn text: its text, pixels, bold, wrap, box width and height, least scale in
    // thousandths, alignment and colour.
    using TextKey = std::tuple<std::string, int, bool, bool, int, int, int, int, uint32_t>;
    // The start cache's keys (0: not one it keeps), and the hash of a font file's bytes.
    uint64_t StartKey(const PictureKey& key, PictureFile& file);
    uint64_t StartKey(const TextKey& key);
    uint64_t FontHash(bool bold);
    // What `make` makes, from the start cache instead while it is in use and holds it.
    SDL_Surface* FromStart(uint64_t key, const std::function<SDL_Surface*()>& make);
    bool StableSize(const Image& image, int w, int h);
    TTF_Font* Font(int pixels, bool bold);
    void WarnOnce(const std::string& key, const std::string& message);
    void Evict();
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color);
    void Fill(const SDL_FRect& rect, SDL_Color color);
    void SetClip(const SDL_Rect* rect);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount);

    SDL_Renderer* renderer_;
    Resources& resources_;
    uint64_t frame_ = 0;
    int screenW_ = 0, screenH_ = 0;  // the output, in pixels, of the frame being drawn
    Rect frameOnScreen_;             // the design frame this drawing fills, in window pixels
    uint64_t rasters_ = 0;
    uint64_t startTaken_ = 0;
    size_t bytes_ = 0;
    std::unordered_map<PictureKey, Cached, PictureKeyHash> pictures_;
    std::unordered_map<std::string, PictureFile> files_;
    std::unordered_map<const void*, SizeTrack> sizes_;
    std::map<TextKey, Cached> texts_;
    std::vector<SdlDrawCall>* record_ = nullptr;
    std::unique_ptr<SdlStartCache> start_;
    std::map<bool, uint64_t> fontHashes_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::set<std::string> warned_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Node*> order_;
};

}  // namespace pantrova
