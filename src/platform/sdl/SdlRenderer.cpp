/*
 * Draws one frame of the node tree through an SDL_Renderer and keeps the textures that takes. Draw
 * advances the frame counter, clears the screen and hands each node to DrawNode, which sends its
 * widgets down to Quad and from there to Copy, Fill or Geometry. Pictures and texts are rasterised
 * on the CPU at the size they appear, then held in two maps that share one byte count and one
 * eviction rule based on the frame counter. An optional start cache supplies finished rasters
 * before any are made. Failed pictures and texts are remembered too, so they are not retried every
 * frame.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Accessibility.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlStartCache.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/widgets/Clip.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"

namespace pantrova {
namespace {
// The longest side, in pixels, of any picture raster made here. Larger sizes are clamped to it and
// the texture is stretched when drawn.
constexpr int kMaxRaster = 2048;
// 4096 pixels: below this area a see-through fill is drawn as a plain rect and gets no cached
// picture.
constexpr int kTintMinPixels = 64 * 64;

// Raster sizes move in steps so a scale tween does not rasterise every frame.
int Bucket(float pixels) {
    // Rounds up to a multiple of 8, so the raster is not smaller than what is drawn until the cap
    // is reached: 61.2 becomes 62, then 69 / 8 = 8, so 64. The next sizes up to 64 share that
    // raster.
    int v = static_cast<int>(std::ceil(pixels));
    v = ((v + 7) / 8) * 8;
    return std::clamp(v, 8, kMaxRaster);
}

SDL_Color ToSdl(Color c, float alpha) {
    auto u8 = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f)); };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a * alpha)};
}

// Textures in ARGB8888: the software renderer blends that into the window with its fast
// path, while other channel orders take a slow generic one.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    // The surface stays the caller's on every path; only the converted copy is freed here.
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // If the conversion fails, the surface is uploaded as it is: slower to blend, but still shown.
    if (!converted) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
    SDL_FreeSurface(converted);
    return texture;
}

// Font and FontHash both go through this name, so the hash in a start key belongs to the same file
// the glyphs are drawn from.
const char* FontName(bool bold) {
    return bold ? "Fonts/DejaVuSans-Bold" : "Fonts/DejaVuSans";
}

// The length of the x axis after the transform, so it also holds for turned nodes: a = 0, b = 2
// gives 2. It has no sign, so a mirrored node has to be recognised by its determinant, as Quad
// does.
float ScaleX(const Affine& m) {
    return std::hypot(m.a, m.b);
}
float ScaleY(const Affine& m) {
    return std::hypot(m.c, m.d);
}
}  // namespace

// Picks the frame first and leaves scale and offsets to the other overload. Only the side the
// window has to spare grows, up to its limit. If the design were 1080 by 1920, a 1000 by 2000
// window would compare 2160000 with 1920000, count as taller and get a frame height of 1080 * 2000
// / 1000 = 2160.
Viewport Viewport::Fit(int w, int h) {
    Viewport v;
    const Vec2 design = Engine::kDesignSize;
    v.frame = design;
    // A window without a size keeps the design frame and avoids the divisions by w and h below.
    if (w > 0 && h > 0) {
        // Whole design pixels, compared in integers so a 9:16 window keeps the design frame.
        int64_t wide = int64_t{w} * static_cast<int64_t>(design.y),
                tall = int64_t{h} * static_cast<int64_t>(design.x);
        if (tall > wide)
            v.frame.y = std::min(Engine::kTallestFrame.y, std::round(design.x * h / w));
        else if (wide > tall)
            v.frame.x = std::min(Engine::kWidestFrame.x, std::round(design.y * w / h));
    }
    return Fit(w, h, v.frame);
}

Viewport Viewport::Fit(int w, int h, Vec2 frame) {
    Viewport v;
    v.frame = frame;
    // The smaller ratio makes the whole frame fit; the other direction is left with bars.
    v.scale = std::min(w / v.frame.x, h / v.frame.y);
    // Written as a negation so that a NaN is caught along with zero and negative values. Later
    // code can then rely on a positive scale.
    if (!(v.scale > 0.f)) v.scale = 1.f;
    // Whole-pixel offsets keep the frame's edge sharp. With 75 pixels to spare, 37.5 becomes 37
    // and the far bar is one pixel wider.
    v.offsetX = std::floor((w - v.frame.x * v.scale) * 0.5f);
    v.offsetY = std::floor((h - v.frame.y * v.scale) * 0.5f);
    return v;
}

// Every field that tells two keys apart is mixed in. The shifts make the result depend on order,
// so swapping `slice` and `source` gives another hash.
size_t SdlRenderer::PictureKeyHash::operator()(const PictureKey& k) const {
    size_t h = std::hash<std::string>{}(k.path);
    auto mix = [&h](uint64_t v) {
        h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    // Width goes in the upper 32 bits and height in the lower. The step through uint32_t keeps a
    // negative height from spreading its sign bits over the width.
    mix(static_cast<uint64_t>(static_cast<uint32_t>(k.w)) << 32 | static_cast<uint32_t>(k.h));
    mix(k.slice);
    mix(k.source);
    return h;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Resources& resources)
    : renderer_(renderer), resources_(resources) {
    // Blending is the resting state for all drawing here. Draw and Fill switch it off for opaque
    // areas and must put it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The SDL_Renderer is not destroyed here and must still exist at this point, because SDL frees a
// renderer's textures together with it.
SdlRenderer::~SdlRenderer() {
    ClearCaches();
    for (auto& [path, file] : files_)
        if (file.png) SDL_FreeSurface(file.png);
    // A font that could not be opened is kept as null in the map, hence the test.
    for (auto& [key, font] : fonts_)
        if (font) SdlFontLibrary::Get()->CloseFont(font);
}

// Drops the textures and size tracks but keeps decoded files and open fonts, so the next frame
// only has to rasterise and upload again. The byte count must go to zero with the maps, since
// Evict subtracts from it unsigned.
void SdlRenderer::ClearCaches() {
    for (auto& [key, c] : pictures_) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
    pictures_.clear();
    texts_.clear();
    sizes_.clear();
    bytes_ = 0;
}

// insert reports true only for a new key, so a problem met on every frame is logged once. File and
// Keep use the same "pic:" key, so a picture warns once whichever of them meets the failure.
void SdlRenderer::WarnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) Log::Warning(message);
}

void SdlRenderer::Evict() {
    if (bytes_ <= kCacheBytes) return;
    // Least recently drawn first, down to three quarters of the cap; nothing drawn this frame.
    struct Victim {
        uint64_t lastUsed;
        bool picture;
        // Points at the key inside its map rather than copying it. This relies on the map leaving
        // the other keys in place while victims are erased one by one.
        const void* key;
    };
    std::vector<Victim> victims;
    // Entries stamped with the current frame are passed over. That protects the entry Keep or
    // DrawText has just stored and still points to, even if the cache stays above its cap for this
    // frame.
    for (auto& [key, c] : pictures_)
        if (c.lastUsed < frame_) victims.push_back({c.lastUsed, true, &key});
    for (auto& [key, c] : texts_)
        if (c.lastUsed < frame_) victims.push_back({c.lastUsed, false, &key});
    std::sort(victims.begin(), victims.end(),
              [](const Victim& a, const Victim& b) { return a.lastUsed < b.lastUsed; });
    for (const Victim& v : victims) {
        // Going a quarter below the cap leaves room for new entries, so the collecting and sorting
        // does not run again at the very next one.
        if (bytes_ <= kCacheBytes / 4 * 3) break;
        Cached* c = nullptr;
        if (v.picture) {
            auto it = pictures_.find(*static_cast<const PictureKey*>(v.key));
            c = &it->second;
            // Must be the same w * h * 4 that was added when the entry was stored, or the count
            // drifts. It is read before erase, which ends the life of what `c` points to.
            bytes_ -= static_cast<size_t>(c->w) * c->h * 4;
            SDL_DestroyTexture(c->texture);
            pictures_.erase(it);
        } else {
            auto it = texts_.find(*static_cast<const decltype(texts_)::key_type*>(v.key));
            c = &it->second;
            bytes_ -= static_cast<size_t>(c->w) * c->h * 4;
            SDL_DestroyTexture(c->texture);
            texts_.erase(it);
        }
    }
}

void SdlRenderer::Draw(Engine& engine, const Viewport& vp, Color background) {
    // Comes before any drawing: from here on, everything stamped earlier may be evicted, and
    // whatever is drawn gets the new number.
    ++frame_;
    // Size tracks are keyed by image address and nothing else removes single ones. Every 600
    // frames, those not seen for more than 60 frames are dropped.
    if (frame_ % 600 == 0)
        std::erase_if(sizes_, [this](const auto& entry) { return frame_ - entry.second.seen > 60; });
    SDL_Color bg = ToSdl(background, 1.f);
    SDL_FRect area{vp.offsetX, vp.offsetY, vp.frame.x * vp.scale, vp.frame.y * vp.scale};
    frameOnScreen_ = {area.x, area.y, area.w, area.h};
    // Both stay 0 if the query fails, and OffScreen then treats the size as unknown and hides
    // nothing.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    screenW_ = ow;
    screenH_ = oh;
    // From design units to pixels: scale, then shift past the bars. Each node's world transform is
    // applied before it.
    Affine toScreen{vp.scale, 0.f, 0.f, vp.scale, vp.offsetX, vp.offsetY};
    order_.clear();
    engine.CollectDrawOrder(order_);
    size_t first = 0;
    // One pass over the screen: the page colour when the frame fills it, else black
    // bars and the page. A screen whose ground is an opaque plain fill over all of it is
    // cleared in that colour instead of being written twice.
    if (area.x <= 0.f && area.y <= 0.f && area.x + area.w >= ow && area.y + area.h >= oh) {
        while (first < order_.size() && order_[first]->Components().empty()) ++first;  // nothing to draw
        // Only the first node that has components can be the ground, since anything further on
        // might lie over something already shown. When it qualifies, `first` moves past it so the
        // loop below does not paint it again.
        if (first < order_.size()) {
            if (std::optional<SDL_Color> ground = Ground(*order_[first], toScreen)) {
                bg = *ground;
                ++first;
            }
        }
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        // The page is opaque, so blending it over the black would be wasted work. The mode is
        // restored at once because the nodes rely on it.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    // List order is paint order: a later node covers an earlier one.
    for (size_t i = first; i < order_.size(); ++i) DrawNode(*order_[i], toScreen);
}

// Returns a colour only if clearing the whole screen to it looks the same as drawing this node.
// Any doubt gives nullopt, and the node is then drawn in the ordinary way.
std::optional<SDL_Color> SdlRenderer::Ground(const Node& node, const Affine& toScreen) const {
    // The whole node is skipped when it serves as ground, so a second component on it would be
    // lost.
    if (node.Components().size() != 1) return std::nullopt;
    auto* image = dynamic_cast<const Image*>(node.Components().front().get());
    if (!image || !image->picture.empty() || image->type != ImageType::Simple) return std::nullopt;
    // The fade is included, so a ground that is fading in or out falls short of 255 and is blended
    // as usual.
    SDL_Color color = ToSdl(image->color, FadeGroup::AlphaOf(node));
    Rect clip;
    if (color.a != 255 || ClipRectOf(node, clip)) return std::nullopt;
    // Moved and scaled only, as the fill would be drawn, and over every pixel.
    Affine m = toScreen * node.WorldTransform();
    // With no turn and no mirroring, `lo` and `hi` below really are the top left and bottom right
    // corners.
    if (m.b != 0.f || m.c != 0.f || m.a <= 0.f || m.d <= 0.f) return std::nullopt;
    Rect r = node.LocalRect();
    Vec2 lo = m.Apply({r.x, r.y}), hi = m.Apply({r.x + r.w, r.y + r.h});
    // The comparison is strict: an edge at 0.4 leaves part of the first column uncovered, so such
    // a node is not taken as ground.
    if (lo.x > 0.f || lo.y > 0.f || hi.x < static_cast<float>(screenW_) ||
        hi.y < static_cast<float>(screenH_))
        return std::nullopt;
    return color;
}

void SdlRenderer::DrawNode(Node& node, const Affine& toScreen) {
    if (node.Components().empty()) return;
    float alpha = FadeGroup::AlphaOf(node);
    // A fully faded node stops here, before its clip is worked out or anything is rasterised for
    // it.
    if (alpha <= 0.f) return;
    Rect clip;
    bool clipped = ClipRectOf(node, clip);
    if (clipped) {
        // The clip is mapped with toScreen alone, without the node's own transform, so it is taken
        // as a rect in design units.
        Vec2 lo = toScreen.Apply({clip.x, clip.y});
        Vec2 hi = toScreen.Apply({clip.x + clip.w, clip.y + clip.h});
        SDL_Rect r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), 0, 0};
        // Rounded outwards so that partly covered pixels stay: from 10.6 to 20.2 becomes x = 10
        // and a width of 21 - 10 = 11.
        r.w = static_cast<int>(std::ceil(hi.x)) - r.x;
        r.h = static_cast<int>(std::ceil(hi.y)) - r.y;
        // Leaves before the clip is set, so there is nothing to undo on this path.
        if (r.w <= 0 || r.h <= 0) return;
        SetClip(&r);
    }
    DrawWidgets(node, toScreen, alpha);
    // The clip is renderer state; left on, it would cut the nodes that follow.
    if (clipped) SetClip(nullptr);
}

// Components are drawn in their stored order, so later ones lie on top. One that is neither an
// image, a text nor an input draws nothing.
void SdlRenderer::DrawWidgets(Node& node, const Affine& toScreen, float alpha) {
    Affine m = toScreen * node.WorldTransform();
    for (auto& c : node.Components()) {
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            DrawImage(*image, node, m, alpha);
        } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
            Text::Shown shown = text->ShownSize();
            DrawText(text->text, shown.fontSize, text->bold, text->wrap, shown.minScale,
                     static_cast<int>(text->align), static_cast<int>(text->verticalAlign), text->color,
                     node.LocalRect(), m, alpha);
        } else if (auto* input = dynamic_cast<const TextInput*>(c.get())) {
            bool empty = input->GetText().empty();
            Rect inset = node.LocalRect();
            // The inset is 16 units on the left and 32 in all, so 16 remain on the right. In a
            // field narrower than 32 the width stops at 0.
            inset.x += 16.f;  // the field's frame
            inset.w = std::max(0.f, inset.w - 32.f);
            std::string shown = empty ? input->placeholder : input->GetText();
            // A caret that blinks twice a second while the field is focused.
            if (input->IsFocused() && (frame_ / 30) % 2 == 0) shown = (empty ? std::string() : shown) + "|";
            Text::Shown size =
                Text::ShownSize(input->fontSize, false, 1.f, Accessibility::Current().largerText);
            // The line is neither bold nor wrapped, and is centred by height. The placeholder's
            // colour is used only while the field is empty and unfocused.
            DrawText(shown, size.fontSize, false, false, size.minScale, static_cast<int>(TextAlign::Left),
                     static_cast<int>(TextVerticalAlign::Middle),
                     empty && !input->IsFocused() ? input->placeholderColor : input->color, inset, m, alpha);
        }
    }
}

// Reads a picture once and answers from files_ after that. The entry is made before anything is
// read, so a failure is remembered as well and gives null on later calls without touching the
// disk.
SdlRenderer::PictureFile* SdlRenderer::File(const std::string& path) {
    auto [it, inserted] = files_.try_emplace(path);
    PictureFile& f = it->second;
    if (inserted) {
        // Bytes that were read ahead spare both the search for the file and the read.
        auto ahead = resources_.TakePrefetched(path);
        auto file =
            ahead ? std::optional(ahead->file) : resources_.Resolve(path, Resources::kPictureExtensions);
        // Kept as a lambda so the image library is opened only for a file that is not an SVG. An
        // SVG opens it later, when Raster first draws it.
        auto load = [&]() -> SDL_Surface* {
            const SdlImageLibrary* images = SdlImageLibrary::Get();
            if (!images) return nullptr;
            if (!ahead) return images->Load(file->string().c_str());
            // SDL_RWFromConstMem reads from the given memory without copying it, so `ahead` has to
            // live until the load returns. The final 1 lets the library close the stream.
            return images->Load_RW(
                SDL_RWFromConstMem(ahead->bytes.data(), static_cast<int>(ahead->bytes.size())), 1);
        };
        if (!file) {
            WarnOnce("pic:" + path, "Renderer: no picture at '" + path + "'");
        } else if (file->extension() == ".svg") {
            if (ahead) {
                // An SVG is kept as text because it is rasterised anew for each size. The
                // read-ahead buffer is not needed afterwards, so it is moved.
                f.svgText = std::move(ahead->bytes);
            } else {
                std::ifstream in(*file, std::ios::binary);
                std::ostringstream ss;
                ss << in.rdbuf();
                f.svgText = ss.str();
            }
            f.svg = f.found = true;
            f.file = *file;
        } else if (SDL_Surface* loaded = load()) {
            // One pixel format for all decoded pictures lets Raster stretch them into ARGB8888
            // surfaces directly.
            f.png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            f.found = f.png != nullptr;
            f.file = *file;
            if (f.png) {
                // A decoded picture knows its size at once. For an SVG the size is left for
                // NativeSize to find when someone asks.
                f.nativeW = f.png->w;
                f.nativeH = f.png->h;
            }
        }
        if (file && !f.found)
            WarnOnce("pic:" + path, "Renderer: cannot read picture '" + path + "': " + IMG_GetError());
    }
    return f.found ? &f : nullptr;
}

// An SVG is rasterised once with no size given to learn its own dimensions, which are then stored
// in the file entry. On false the size must not be used: callers divide by it.
bool SdlRenderer::NativeSize(PictureFile& file) {
    if (file.nativeW > 0 && file.nativeH > 0) return true;
    if (!file.svg) return false;
    SDL_Surface* native = Raster(file, 0, 0, false);
    if (!native) return false;
    file.nativeW = native->w;
    file.nativeH = native->h;
    SDL_FreeSurface(native);
    return file.nativeW > 0 && file.nativeH > 0;
}

// Returns a new ARGB8888 surface that the caller must free, or null. A width or height of 0 asks
// for the picture's own size. With `stretch` the result is made to fill w by h exactly; without it
// an SVG may come back smaller on one side.
SDL_Surface* SdlRenderer::Raster(PictureFile& file, int w, int h, bool stretch) {
    // Takes over the surface it is given: it returns either that one or a converted copy, having
    // freed the first.
    auto argb = [](SDL_Surface* s) {
        if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        return converted;
    };
    auto svg = [&file, &argb](int rw, int rh) -> SDL_Surface* {
        const SdlImageLibrary* images = SdlImageLibrary::Get();
        if (!images) return nullptr;
        SDL_RWops* io = SDL_RWFromConstMem(file.svgText.data(), static_cast<int>(file.svgText.size()));
        SDL_Surface* out = images->LoadSizedSVG_RW(io, rw, rh);
        // LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not it gave a
        // picture.
        SDL_RWclose(io);
        return argb(out);
    };
    // Leaves `from` to the caller and gives null if either the allocation or the stretch fails.
    auto resize = [](SDL_Surface* from, int rw, int rh) {
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, rw, rh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) != 0) {
            SDL_FreeSurface(to);
            to = nullptr;
        }
        return to;
    };
    if (!file.svg) {
        if (!file.png) return nullptr;
        // A copy, because the caller frees what it gets while file.png must last for other sizes.
        if (w <= 0 || h <= 0 || (w == file.png->w && h == file.png->h)) return SDL_DuplicateSurface(file.png);
        return resize(file.png, w, h);
    }
    if (w <= 0 || h <= 0) return svg(0, 0);
    SDL_Surface* fit = svg(w, h);
    // Covers failure, callers that do not want stretching, and the common case where the shape
    // already matches.
    if (!fit || fit->w <= 0 || fit->h <= 0 || !stretch || (fit->w == w && fit->h == h)) return fit;
    // The rasteriser keeps the picture's shape inside the size asked for: raster it big enough
    // to cover both sides, then stretch it once to the drawn size.
    float aspect = static_cast<float>(fit->w) / fit->h;
    // Asked for 200 by 100, a square SVG first comes out as 100 by 100, so aspect is 1. Both sides
    // then become 200, the picture is rastered again at 200 by 200, and only the height is
    // squeezed to 100. Without this step the width would be blown up from 100.
    int cw = std::min(kMaxRaster, std::max(w, static_cast<int>(std::ceil(h * aspect))));
    int ch = std::min(kMaxRaster, std::max(h, static_cast<int>(std::ceil(w / aspect))));
    SDL_Surface* cover = fit;
    if (cw != fit->w || ch != fit->h) {
        // If the larger raster fails, the smaller one is stretched instead, giving a softer
        // picture rather than none.
        if (SDL_Surface* bigger = svg(cw, ch)) {
            SDL_FreeSurface(fit);
            cover = bigger;
        }
    }
    if (cover->w == w && cover->h == h) return cover;
    SDL_Surface* exact = resize(cover, w, h);
    SDL_FreeSurface(cover);
    return exact;
}

// Takes ownership of the surface and frees it after the upload. A null surface is stored as an
// entry without a texture, which stops the picture being rasterised again while that entry lasts.
// The result is null whenever there is nothing to draw.
SdlRenderer::Cached* SdlRenderer::Keep(PictureKey key, SDL_Surface* surface, const std::string& path) {
    Cached c;
    c.lastUsed = frame_;
    if (!surface) {
        WarnOnce("pic:" + path, "Renderer: cannot read picture '" + path + "': " + IMG_GetError());
    } else {
        c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        c.w = surface->w;
        c.h = surface->h;
        SDL_FreeSurface(surface);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        ++rasters_;
        // Four bytes for each ARGB pixel. The cast comes first so the product is computed in
        // size_t.
        bytes_ += static_cast<size_t>(c.w) * c.h * 4;
    }
    auto& slot = pictures_[std::move(key)] = c;
    // Runs after storing. The new entry carries this frame's number, so `slot` cannot be among the
    // victims.
    Evict();
    return slot.texture ? &slot : nullptr;
}

// Null means the key is not known. A known failure comes back as an entry with no texture, so
// callers must check that as well. Looking an entry up also counts as using it.
SdlRenderer::Cached* SdlRenderer::Find(const PictureKey& key) {
    auto it = pictures_.find(key);
    if (it == pictures_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

// The path from a picture's name to its texture: the file, then the texture map, then the start
// cache, and only then the rasteriser.
SdlRenderer::Cached* SdlRenderer::Picture(const std::string& path, int w, int h) {
    PictureFile* file = File(path);
    if (!file) return nullptr;
    PictureKey key{path, w, h};
    if (Cached* kept = Find(key)) return kept->texture ? kept : nullptr;
    SDL_Surface* surface = FromStart(StartKey(key, *file), [&] { return Raster(*file, w, h, true); });
    return Keep(std::move(key), surface, path);
}

// 0 means the start cache is not to be used. Real keys end in `| 1`, so none of them can be 0.
uint64_t SdlRenderer::StartKey(const PictureKey& key, PictureFile& file) {
    // Only SVG is rasterised; a PNG is decoded before any key could be made of it.
    if (!start_ || !file.svg) return 0;
    // Hashed on first need and kept with the file. The same `| 1` keeps 0 free to mean "not hashed
    // yet".
    if (file.contentHash == 0)
        file.contentHash = SdlStartCache::Hash(file.svgText.data(), file.svgText.size()) | 1;
    // Built from the picture's content and not its path, so a changed file gets a new key instead
    // of its old raster.
    const uint64_t parts[] = {file.contentHash, static_cast<uint64_t>(key.w), static_cast<uint64_t>(key.h),
                              key.slice, key.source};
    return SdlStartCache::Hash(parts, sizeof parts, 'P') | 1;
}

uint64_t SdlRenderer::StartKey(const TextKey& key) {
    if (!start_) return 0;
    // The names are bound by position and must follow the order in which DrawText fills the key.
    const auto& [text, pixels, bold, wrap, boxW, boxH, minScale, align, rgb] = key;
    uint64_t font = FontHash(bold);
    // Without a hash of the font a stored text could outlive a change of the font file, so such a
    // text is always rendered.
    if (font == 0) return 0;
    // Bold and wrap share one number: bold is bit 1 and wrap bit 0, so both together give 3.
    const uint64_t parts[] = {font,
                              static_cast<uint64_t>(pixels),
                              static_cast<uint64_t>(bold) << 1 | static_cast<uint64_t>(wrap),
                              static_cast<uint64_t>(boxW),
                              static_cast<uint64_t>(boxH),
                              static_cast<uint64_t>(minScale),
                              static_cast<uint64_t>(align),
                              rgb};
    // The text's own hash goes in as the third argument, where a picture key passes 'P'. This ties
    // the text to its settings and keeps the two kinds of key apart.
    return SdlStartCache::Hash(parts, sizeof parts, SdlStartCache::Hash(text.data(), text.size(), 'T')) | 1;
}

// Each weight is hashed at most once. If the font cannot be found or mapped, or passes the limit
// of 64 MiB (64 shifted by 20 bits), the stored 0 stays and is not tried again.
uint64_t SdlRenderer::FontHash(bool bold) {
    auto [it, inserted] = fontHashes_.try_emplace(bold, 0);
    if (inserted) {
        RegularFile::Mapping bytes;
        std::string error;
        if (auto file = resources_.Resolve(FontName(bold), {".ttf"});
            file && RegularFile::Map(*file, size_t{64} << 20, bytes, error) == RegularFile::Outcome::Read)
            it->second = SdlStartCache::Hash(bytes.Data(), bytes.Size()) | 1;
    }
    return it->second;
}

// The surface returned is the caller's to free, whether it was taken from the start cache or made
// now.
SDL_Surface* SdlRenderer::FromStart(uint64_t key, const std::function<SDL_Surface*()>& make) {
    if (!start_ || key == 0) return make();
    // On a hit `make` never runs, so neither the rasteriser nor a font has to be opened for it.
    if (SDL_Surface* kept = start_->Take(key)) {
        ++startTaken_;
        return kept;
    }
    SDL_Surface* made = make();
    // Failures are not put in the cache, so a later start tries them again.
    if (made) start_->Put(key, *made);
    return made;
}

void SdlRenderer::UseStartCache(const std::filesystem::path& file) {
    start_ = std::make_unique<SdlStartCache>(file);
}

// Saves before letting go of the cache. From then on start keys are 0 and rasters are made
// directly; calling this again does nothing.
void SdlRenderer::EndStartCache() {
    if (start_) start_->Save();
    start_.reset();
}

// Tells whether an image may be rasterised at its exact size. The first sight of an image says yes
// at once, so something that never changes size is rasterised only once.
bool SdlRenderer::StableSize(const Image& image, int w, int h) {
    auto [it, inserted] = sizes_.try_emplace(&image);
    SizeTrack& t = it->second;
    t.seen = frame_;
    // The map is keyed by address, and a new image can land where a destroyed one was. The expired
    // token shows this, and the track starts afresh.
    if (inserted || t.owner.expired()) {
        t.owner = image.LifeToken();
        t.changed = 0;
        t.w = w;
        t.h = h;
        return true;
    }
    if (t.w != w || t.h != h) {
        t.w = w;
        t.h = h;
        t.changed = frame_;
    }
    // A change in frame 100 gives 0 there and 1 in frame 101; in frame 102 the difference is 2 and
    // the size counts as settled.
    return frame_ - t.changed >= 2;
}

void SdlRenderer::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color) {
    // Recording happens in addition to drawing, not instead of it.
    if (record_) {
        SdlDrawCall call;
        call.kind = SdlDrawCall::Kind::Copy;
        call.texture = texture;
        call.src = src;
        call.dst = dst;
        call.color = color;
        record_->push_back(std::move(call));
    }
    // Both settings stay on the texture after the copy. They are set every time because one
    // texture can be drawn in several colours within a frame.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void SdlRenderer::SetClip(const SDL_Rect* rect) {
    if (record_) {
        SdlDrawCall call;
        call.kind = SdlDrawCall::Kind::Clip;
        // A null rect turns clipping off; the recorded call then keeps the default src.
        if (rect) call.src = *rect;
        record_->push_back(std::move(call));
    }
    SDL_RenderSetClipRect(renderer_, rect);
}

void SdlRenderer::Fill(const SDL_FRect& rect, SDL_Color color) {
    // A see-through fill of some size (a dialog's dimming, a fade) is a blit of an opaque
    // picture of its colour with the alpha applied: the software renderer blends that several
    // times faster than it blends a filled rect.
    SDL_Rect whole{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
                   static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))};
    // Sides beyond the raster limit are left to the plain fill, as one texel per pixel could not
    // cover them.
    if (color.a < 255 && whole.w * whole.h >= kTintMinPixels && whole.w <= kMaxRaster &&
        whole.h <= kMaxRaster) {
        // Bit 62 marks a tint. Without it black would give 0, and the key would not stand out from
        // the bit 63 that marks composed slices.
        uint64_t rgb = uint64_t{1} << 62 | static_cast<uint64_t>(color.r) << 16 | color.g << 8 | color.b;
        PictureKey key{"", whole.w, whole.h, rgb};
        Cached* tint = Find(key);
        if (!tint) {
            // The format has no alpha channel. Alpha is applied by Copy, so a fade through many
            // alpha values uses a single cached picture as long as its colour and size hold.
            if (SDL_Surface* plain =
                    SDL_CreateRGBSurfaceWithFormat(0, whole.w, whole.h, 32, SDL_PIXELFORMAT_RGB888)) {
                SDL_FillRect(plain, nullptr, SDL_MapRGB(plain->format, color.r, color.g, color.b));
                tint = Keep(std::move(key), plain, "tint");
            }
        }
        if (tint && tint->texture) {
            SDL_FRect at{static_cast<float>(whole.x), static_cast<float>(whole.y),
                         static_cast<float>(whole.w), static_cast<float>(whole.h)};
            // White leaves the picture's colour as it is. Copy does its own recording, so
            // returning here keeps the fill from being recorded twice. If no tint could be made,
            // the plain fill below takes over.
            return Copy(tint->texture, {0, 0, whole.w, whole.h}, at, {255, 255, 255, color.a});
        }
    }
    SDL_BlendMode blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (record_) {
        SdlDrawCall call;
        call.kind = SdlDrawCall::Kind::Fill;
        call.dst = rect;
        call.color = color;
        call.blend = blend;
        record_->push_back(std::move(call));
    }
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // Opaque fills skip per-pixel blending, which the software renderer does slowly.
    if (blend == SDL_BLENDMODE_NONE) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    // Goes back to the blending that all other drawing expects.
    if (blend == SDL_BLENDMODE_NONE) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                           int indexCount) {
    if (record_) {
        SdlDrawCall call;
        call.kind = SdlDrawCall::Kind::Geometry;
        call.texture = texture;
        // Vertices and indices are copied because RadialFill refills the same vectors for its next
        // picture.
        call.vertices.assign(vertices, vertices + count);
        call.indices.assign(indices, indices + indexCount);
        record_->push_back(std::move(call));
    }
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
}

// Draws `r`, given in the space `m` maps from, showing the `uv` share of the texture, or a plain
// colour when the texture is null.
void SdlRenderer::Quad(SDL_Texture* texture, Rect r, Rect uv, const Affine& m, SDL_Color color) {
    // Blits are far cheaper than triangles in the software renderer: use them for rects that
    // are only moved, scaled and turned, and triangles for anything skewed or mirrored.
    float sx = ScaleX(m), sy = ScaleY(m);
    // Negative when the transform mirrors, 0 when it flattens the rect to a line; neither can be
    // drawn as a blit.
    float det = m.a * m.d - m.b * m.c;
    // a * c + b * d is the dot product of the two transformed axes and is near 0 when they are
    // still at right angles. The tolerance grows with the scales, so the test is the same for
    // large and small nodes.
    bool conformal = det > 0.f && std::fabs(m.a * m.c + m.b * m.d) < 1e-4f * sx * sy;
    if (conformal) {
        // Only an angle of practically 0 ends in Fill or Copy. A turned rect goes on to the
        // triangles below.
        float angle = std::atan2(m.b, m.a) * 180.f / 3.14159265f;
        Vec2 centre = m.Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        float w = r.w * sx, h = r.h * sy;
        SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        if (!texture) {
            if (std::fabs(angle) < 1e-3f) return Fill(dst, color);
        } else {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                         static_cast<int>(std::lround(uv.w * tw)), static_cast<int>(std::lround(uv.h * th))};
            // A share that rounds to no texels has nothing to show.
            if (src.w <= 0 || src.h <= 0) return;
            if (std::fabs(angle) < 1e-3f) {
                // A picture kept at the drawn size goes on whole pixels, unscaled.
                if (std::fabs(w - src.w) < 1.f && std::fabs(h - src.h) < 1.f)
                    dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w),
                           static_cast<float>(src.h)};
                return Copy(texture, src, dst, color);
            }
        }
    }
    // The corners run round the rect from the top left, so the two triangles 0-1-2 and 0-2-3 share
    // one diagonal and leave no gap.
    Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                 m.Apply({r.x, r.y + r.h})};
    float u[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
    float v[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    SDL_Vertex verts[4];
    for (int i = 0; i < 4; ++i) verts[i] = {{p[i].x, p[i].y}, color, {u[i], v[i]}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Geometry(texture, verts, 4, kIndices, 6);
}

// Builds a fan of triangles from the rect's centre to points along its edge, up to the angle
// `amount` stands for. Drawing goes straight to Geometry, since the shape is not a rect.
void SdlRenderer::RadialFill(SDL_Texture* texture, Rect r, Rect uv, float amount, int origin, bool clockwise,
                             const Affine& m, SDL_Color color) {
    if (amount <= 0.f) return;
    // A full circle is the whole rect, which Quad may be able to blit.
    if (amount >= 1.f) return Quad(texture, r, uv, m, color);
    // Angles on screen (y down): 0 points right, 90 down. The sweep starts at the origin's edge.
    static const float kStart[] = {180.f, 0.f, 90.f, -90.f};  // Left, Right, Bottom, Top
    float start = kStart[std::clamp(origin, 0, 3)];
    float dir = clockwise ? 1.f : -1.f;
    float sweep = amount * 360.f;
    Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    float hw = r.w * 0.5f, hh = r.h * 0.5f;
    // Offsets from the start angle: one every 5 degrees, the exact end, and any corner within the
    // sweep. Without the corners the fan would cut them off.
    std::vector<float> steps;
    for (float s = 0.f; s < sweep; s += 5.f) steps.push_back(s);
    steps.push_back(sweep);
    for (float cx : {-hw, hw})
        for (float cy : {-hh, hh}) {
            float a = std::atan2(cy, cx) * 180.f / 3.14159265f;
            // Adding 720 keeps the value positive for fmod. From the left edge (180) clockwise, a
            // square's top left corner at -135 gives -315 + 720 = 405, so it is reached 45 degrees
            // into the sweep.
            float s = std::fmod(dir * (a - start) + 720.f, 360.f);
            if (s < sweep) steps.push_back(s);
        }
    // The corners were added last and must take their place, since the fan joins neighbours in the
    // list.
    std::sort(steps.begin(), steps.end());
    auto vertexAt = [&](Vec2 local) {
        Vec2 sp = m.Apply(local);
        float tu = r.w > 0.f ? uv.x + (local.x - r.x) / r.w * uv.w : uv.x;
        float tv = r.h > 0.f ? uv.y + (local.y - r.y) / r.h * uv.h : uv.y;
        return SDL_Vertex{{sp.x, sp.y}, color, {tu, tv}};
    };
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertexAt(c));
    for (float s : steps) {
        float a = (start + dir * s) * 3.14159265f / 180.f;
        float dx = std::cos(a), dy = std::sin(a);
        // The ray meets whichever edge is nearer. With half sizes 50 and 20 at 45 degrees, the
        // distances are about 70.7 and 28.3, so it ends at 28.3 on the top or bottom edge. A ray
        // parallel to an edge gets a huge distance, which the other one beats.
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        vertices_.push_back(vertexAt({c.x + dx * t, c.y + dy * t}));
    }
    // Vertex 0 is the centre. On a square, a quarter sweep from the left has 18 steps, the end and
    // one corner: 20 points on the edge and 19 triangles. A corner that repeats a step only adds
    // an empty triangle.
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    Geometry(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
             static_cast<int>(indices_.size()));
}

// Tests the box around the transformed corners, so it also works for turned rects.
bool SdlRenderer::OffScreen(Rect r, const Affine& m) const {
    if (screenW_ <= 0 || screenH_ <= 0) return false;  // no frame begun: the size is not known
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                       m.Apply({r.x, r.y + r.h})};
    float lx = corners[0].x, hx = lx, ly = corners[0].y, hy = ly;
    for (const Vec2& c : corners) {
        lx = std::min(lx, c.x);
        hx = std::max(hx, c.x);
        ly = std::min(ly, c.y);
        hy = std::max(hy, c.y);
    }
    // Touching an edge counts as outside. A turned rect whose box overlaps the screen is reported
    // as visible even if it misses, which costs a draw but hides nothing.
    return hx <= 0.f || hy <= 0.f || lx >= static_cast<float>(screenW_) || ly >= static_cast<float>(screenH_);
}

void SdlRenderer::DrawImage(const Image& image, const Node& node, const Affine& m, float alpha) {
    Rect r = node.LocalRect();
    if (r.w <= 0.f || r.h <= 0.f) return;
    // A picture wholly off the screen (a notification waiting above it) shows nothing: it is
    // neither rasterised nor drawn until it comes into view.
    if (OffScreen(r, m)) return;
    SDL_Color color = ToSdl(image.color, alpha);
    if (color.a == 0) return;
    // Stays null for an image without a picture, which Quad and RadialFill then paint as plain
    // colour.
    SDL_Texture* texture = nullptr;
    if (image.type == ImageType::Sliced && !image.picture.empty()) return DrawSliced(image, r, m, color);
    Rect uv{0.f, 0.f, 1.f, 1.f};
    if (!image.picture.empty()) {
        PictureFile* file = File(image.picture);
        if (!file) return;
        if (image.preserveAspect && NativeSize(*file)) {
            // Fits the picture inside the rect and centres it: 200 by 100 in a rect of 100 by 100
            // has aspect 2, so w is 100, h is 50 and 25 units stay free above and below.
            float aspect = static_cast<float>(file->nativeW) / file->nativeH;
            float w = std::min(r.w, r.h * aspect), h = w / aspect;
            r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
        }
        Rect drawn = r;  // the whole picture, rasterised at this size
        if (image.crop && image.type == ImageType::Simple && NativeSize(*file)) {
            // At its own size, pinned at the node's pivot (the local origin), cut to the rect.
            Vec2 p = node.ShownPivot();
            float nw = static_cast<float>(file->nativeW), nh = static_cast<float>(file->nativeH);
            drawn = {-p.x * nw, -p.y * nh, nw, nh};
            float x0 = std::max(r.x, drawn.x), y0 = std::max(r.y, drawn.y);
            float x1 = std::min(r.x + r.w, drawn.x + nw), y1 = std::min(r.y + r.h, drawn.y + nh);
            if (x1 - x0 < 0.01f || y1 - y0 < 0.01f) return;
            // A picture 200 wide with its pivot at 0.5 spans -100 to 100. A rect from -50 to 50
            // then shows uv.x = 50 / 200 = 0.25 and uv.w = 0.5.
            uv = {(x0 - drawn.x) / nw, (y0 - drawn.y) / nh, (x1 - x0) / nw, (y1 - y0) / nh};
            r = {x0, y0, x1 - x0, y1 - y0};
        }
        float pw = drawn.w * ScaleX(m), ph = drawn.h * ScaleY(m);
        // Less than half a pixel on either side would round to nothing.
        if (pw < 0.5f || ph < 0.5f) return;
        int w = std::clamp(static_cast<int>(std::lround(pw)), 1, kMaxRaster);
        int h = std::clamp(static_cast<int>(std::lround(ph)), 1, kMaxRaster);
        // At the drawn size once the size holds; while it changes every frame, in steps.
        Cached* pic = StableSize(image, w, h) ? Picture(image.picture, w, h)
                                              : Picture(image.picture, Bucket(pw), Bucket(ph));
        if (!pic) return;
        texture = pic->texture;
    }
    // Cropping applies only to simple images, so `uv` still covers the whole picture here and can
    // be set from the fill amount alone.
    if (image.type == ImageType::Filled) {
        float f = image.FillAmount();
        if (f <= 0.f) return;
        switch (image.fillMethod) {
            case FillMethod::Horizontal:
                if (image.fillOrigin == FillOrigin::Right) {
                    // Rect and picture are cut by the same share, so the picture is uncovered and
                    // not squeezed. At 0.25 of a rect 100 wide, the strip starts at 75, is 25 wide
                    // and shows uv 0.75 to 1.
                    r = {r.x + r.w * (1.f - f), r.y, r.w * f, r.h};
                    uv = {1.f - f, 0.f, f, 1.f};
                } else {
                    // Any origin other than Right fills from the left.
                    r.w *= f;
                    uv.w = f;
                }
                break;
            case FillMethod::Vertical:
                if (image.fillOrigin == FillOrigin::Top) {
                    r.h *= f;
                    uv.h = f;
                } else {
                    // Any origin other than Top grows upwards from the bottom edge.
                    r = {r.x, r.y + r.h * (1.f - f), r.w, r.h * f};
                    uv = {0.f, 1.f - f, 1.f, f};
                }
                break;
            case FillMethod::Radial360:
                return RadialFill(texture, r, uv, f, static_cast<int>(image.fillOrigin), image.fillClockwise,
                                  m, color);
        }
    }
    Quad(texture, r, uv, m, color);
    // `r` is by now the rect actually covered, after any fitting, so the reflections join the
    // picture's own edges.
    if (image.extendSides && image.type == ImageType::Simple && !image.crop)
        DrawExtended(texture, r, m, color, image.extendSides);
}

void SdlRenderer::DrawExtended(SDL_Texture* texture, Rect r, const Affine& m, SDL_Color color,
                               unsigned sides) {
    // The frame in the node's own space (such a picture is neither turned nor mirrored).
    Affine inv = m.Inverse();
    // Uses the frame Draw stored for this pass, brought back through the inverse transform so it
    // can be compared with `r`.
    Vec2 a = inv.Apply({frameOnScreen_.x, frameOnScreen_.y});
    Vec2 b = inv.Apply({frameOnScreen_.x + frameOnScreen_.w, frameOnScreen_.y + frameOnScreen_.h});
    // How far the frame reaches past each side, at most one picture's width or height.
    float left = (sides & Image::kLeft) ? std::clamp(r.x - std::min(a.x, b.x), 0.f, r.w) : 0.f;
    // The cap of one width exists because a single reflection has no more picture to show.
    float right = (sides & Image::kRight) ? std::clamp(std::max(a.x, b.x) - r.x - r.w, 0.f, r.w) : 0.f;
    float up = (sides & Image::kUp) ? std::clamp(r.y - std::min(a.y, b.y), 0.f, r.h) : 0.f;
    float down = (sides & Image::kDown) ? std::clamp(std::max(a.y, b.y) - r.y - r.h, 0.f, r.h) : 0.f;
    // Per column (left, middle, right): the part of the picture shown there, as a span of the
    // rect and of the picture, and the reflection (scale -1 about an edge, or none).
    struct Span {
        float from, size, uvFrom, uvSize, flip, about;
    };
    // For a rect from 0 to 100 with 30 before and 20 after, the first span is 0 to 30 (uv 0 to
    // 0.3), reflected about 0 to cover -30 to 0. The last is 80 to 100 (uv 0.8 to 1), reflected
    // about 100 to cover 100 to 120.
    auto spans = [](float origin, float length, float before, float after, Span out[3]) {
        out[0] = {origin, before, 0.f, before / length, -1.f, origin};
        out[1] = {origin, length, 0.f, 1.f, 1.f, 0.f};
        out[2] = {origin + length - after, after, 1.f - after / length,
                  after / length,          -1.f,  origin + length};
    };
    Span xs[3], ys[3];
    spans(r.x, r.w, left, right, xs);
    spans(r.y, r.h, up, down, ys);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The middle is the picture itself, which DrawImage has already drawn.
            if (row == 1 && col == 1) continue;
            const Span& x = xs[col];
            const Span& y = ys[row];
            if (x.size < 0.01f || y.size < 0.01f) continue;
            // p -> about + flip * (p - about), on each axis.
            Affine reflect{x.flip,
                           0.f,
                           0.f,
                           y.flip,
                           x.flip < 0.f ? 2.f * x.about : 0.f,
                           y.flip < 0.f ? 2.f * y.about : 0.f};
            // The reflection acts in the node's space, before `m`. One flip mirrors and two make a
            // half turn, so Quad draws all of these parts as triangles.
            Quad(texture, {x.from, y.from, x.size, y.size}, {x.uvFrom, y.uvFrom, x.uvSize, y.uvSize},
                 m * reflect, color);
        }
}

namespace {
// A sliced picture's nine parts: the cut positions across and down, in the picture's units
// (`us`, `vs` as shares of it) and in the rect's (`xs`, `ys`).
struct Slices {
    float xs[4], ys[4], us[4], vs[4];
    Slices(const Rect& border, Rect r, float nativeW, float nativeH) {
        // The border's four numbers are widths, not a rect: x is the left, y the top, w the right
        // and h the bottom.
        float l = border.x, t = border.y, rt = border.w, b = border.h;
        // Borders wider than the rect shrink together.
        float fx = l + rt > r.w && l + rt > 0.f ? r.w / (l + rt) : 1.f;
        // Borders of 30 and 30 in a side of 40 are scaled by 40 / 60, so both become 20 and the
        // middle vanishes. The cuts in the picture are not scaled, so a corner is still shown
        // whole, only smaller.
        float fy = t + b > r.h && t + b > 0.f ? r.h / (t + b) : 1.f;
        float x[4] = {r.x, r.x + l * fx, r.x + r.w - rt * fx, r.x + r.w};
        float y[4] = {r.y, r.y + t * fy, r.y + r.h - b * fy, r.y + r.h};
        // Divides by the native size, so NativeSize must have succeeded before this is built.
        float u[4] = {0.f, l / nativeW, 1.f - rt / nativeW, 1.f};
        float v[4] = {0.f, t / nativeH, 1.f - b / nativeH, 1.f};
        std::copy(x, x + 4, xs);
        std::copy(y, y + 4, ys);
        std::copy(u, u + 4, us);
        std::copy(v, v + 4, vs);
    }
};
}  // namespace

void SdlRenderer::DrawSliced(const Image& image, Rect r, const Affine& m, SDL_Color color) {
    // The picture at its own size (SVG: as drawn on this screen), cut in nine: corners keep
    // their size, edges stretch along, the middle both ways.
    PictureFile* file = File(image.picture);
    if (!file || !NativeSize(*file)) return;
    float sx = ScaleX(m), sy = ScaleY(m);
    int w = std::clamp(static_cast<int>(std::lround(r.w * sx)), 1, kMaxRaster);
    int h = std::clamp(static_cast<int>(std::lround(r.h * sy)), 1, kMaxRaster);
    // Once its size holds, the nine parts are composed into one picture at the drawn size.
    if (StableSize(image, w, h)) {
        if (Cached* whole = ComposedSlices(image, r, m, w, h))
            return Quad(whole->texture, r, {0.f, 0.f, 1.f, 1.f}, m, color);
        // A composition that failed draws nothing; it does not fall back to the nine separate
        // parts.
        return;
    }
    // The source is rastered by the screen scale and not by the rect, so a panel whose rect is
    // growing can keep using the same picture.
    float k = std::max(sx, sy);
    int pw = std::clamp(static_cast<int>(std::ceil(file->nativeW * k)), 1, kMaxRaster);
    int ph = std::clamp(static_cast<int>(std::ceil(file->nativeH * k)), 1, kMaxRaster);
    Cached* pic = Picture(image.picture, Bucket(static_cast<float>(pw)), Bucket(static_cast<float>(ph)));
    if (!pic) return;
    Slices s(image.sliceBorder, r, static_cast<float>(file->nativeW), static_cast<float>(file->nativeH));
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect part{s.xs[i], s.ys[j], s.xs[i + 1] - s.xs[i], s.ys[j + 1] - s.ys[j]};
            Rect uv{s.us[i], s.vs[j], s.us[i + 1] - s.us[i], s.vs[j + 1] - s.vs[j]};
            // Borders of 0, or ones that fill the rect, leave parts without any area.
            if (part.w > 0.f && part.h > 0.f && uv.w > 0.f && uv.h > 0.f)
                Quad(pic->texture, part, uv, m, color);
        }
}

// Expects the caller to have checked the file and its native size, as DrawSliced does.
SdlRenderer::Cached* SdlRenderer::ComposedSlices(const Image& image, Rect r, const Affine& m, int w, int h) {
    PictureFile* file = File(image.picture);
    float sx = ScaleX(m), sy = ScaleY(m);
    float k = std::max(sx, sy);
    int pw = std::clamp(static_cast<int>(std::ceil(file->nativeW * k)), 1, kMaxRaster);
    int ph = std::clamp(static_cast<int>(std::ceil(file->nativeH * k)), 1, kMaxRaster);
    // The rect is moved to 0, 0 because the cuts are positions inside the composed picture, not on
    // the node.
    Slices s(image.sliceBorder, {0.f, 0.f, r.w, r.h}, static_cast<float>(file->nativeW),
             static_cast<float>(file->nativeH));
    // Cut positions in pixels, of the parts' source and of the composed picture.
    int dx[4], dy[4], su[4], sv[4];
    // Neighbouring parts share one rounded cut, so they meet without a gap or an overlap.
    for (int i = 0; i < 4; ++i) {
        dx[i] = std::clamp(static_cast<int>(std::lround(s.xs[i] * sx)), 0, w);
        dy[i] = std::clamp(static_cast<int>(std::lround(s.ys[i] * sy)), 0, h);
        su[i] = std::clamp(static_cast<int>(std::lround(s.us[i] * pw)), 0, pw);
        sv[i] = std::clamp(static_cast<int>(std::lround(s.vs[i] * ph)), 0, ph);
    }
    // The last cut is pinned to the size, so rounding or the raster limit cannot leave the right
    // or bottom edge uncovered.
    dx[3] = w;
    dy[3] = h;
    // Four numbers of 16 bits each. Sizes stop at kMaxRaster, so nothing is cut off and the top
    // bit stays free for the mark below.
    auto pack = [](int a, int b, int c, int d) {
        return static_cast<uint64_t>(a & 0xffff) << 48 | static_cast<uint64_t>(b & 0xffff) << 32 |
               static_cast<uint64_t>(c & 0xffff) << 16 | static_cast<uint64_t>(d & 0xffff);
    };
    // Bit 63 sets a composed picture apart from the plain raster of the same path and size, even
    // when all borders are 0.
    PictureKey key{image.picture, w, h, pack(dx[1], w - dx[2], dy[1], h - dy[2]) | (uint64_t{1} << 63),
                   pack(pw, ph, su[1], sv[1])};
    if (Cached* kept = Find(key)) return kept->texture ? kept : nullptr;
    SDL_Surface* whole = FromStart(StartKey(key, *file), [&]() -> SDL_Surface* {
        SDL_Surface* source = Raster(*file, pw, ph, true);
        SDL_Surface* composed =
            source ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        // A new surface starts out fully transparent, so parts that are skipped stay see-through.
        if (composed) {
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    SDL_Rect from{su[i], sv[j], su[i + 1] - su[i], sv[j + 1] - sv[j]};
                    SDL_Rect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                    if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
                        SDL_SoftStretchLinear(source, &from, composed, &to);
                }
        }
        // The source is needed only while composing, and is freed even if the composed surface
        // could not be made.
        if (source) SDL_FreeSurface(source);
        return composed;
    });
    return Keep(std::move(key), whole, image.picture);
}

// One open font for each pixel size and weight, kept until the renderer goes. A failure is stored
// as null, so the file is neither searched for nor opened again.
TTF_Font* SdlRenderer::Font(int pixels, bool bold) {
    auto key = std::make_pair(pixels, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const char* name = FontName(bold);
    auto file = resources_.Resolve(name, {".ttf"});
    TTF_Font* font = nullptr;
    if (!file) {
        WarnOnce(name, std::string("Renderer: font '") + name +
                           "' is missing from the content folder; texts are not drawn");
    } else if (const SdlFontLibrary* ttf = SdlFontLibrary::Get()) {
        font = ttf->OpenFont(file->string().c_str(), pixels);
        if (!font)
            WarnOnce(name, std::string("Renderer: cannot open font '") + name + "': " + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

// Renders a whole text into one texture and draws that as a picture. `align` and `valign` count 0
// for left or top, 1 for the middle and 2 for right or bottom.
void SdlRenderer::DrawText(const std::string& text, float fontSize, bool bold, bool wrap, float minScale,
                           int align, int valign, Color color, Rect r, const Affine& m, float alpha) {
    if (text.empty()) return;
    SDL_Color tint = ToSdl(color, alpha);
    if (tint.a == 0) return;
    float sx = ScaleX(m), sy = ScaleY(m);
    // Both scales are divisors further down.
    if (sx <= 0.f || sy <= 0.f) return;
    // The glyphs are made at their size on screen: 40 units at a scale of 0.925 give 37 pixels, so
    // the texture needs no scaling.
    int pixels = std::clamp(static_cast<int>(std::lround(fontSize * sy)), 1, 2048);
    bool shrink = minScale < 1.f;
    // 0 stands for no limit. The width matters for wrapping and shrinking, the height only for
    // shrinking, so other texts keep one key whatever the size of their box.
    int boxW = (wrap || shrink) && r.w > 0.f ? std::max(1, static_cast<int>(r.w * sx)) : 0;
    int boxH = shrink && r.h > 0.f ? std::max(1, static_cast<int>(r.h * sy)) : 0;
    // Drawn in its own colour: tinting a texture takes the software renderer's slow blitter.
    uint32_t rgb = static_cast<uint32_t>(tint.r) << 16 | static_cast<uint32_t>(tint.g) << 8 | tint.b;
    // The scale is stored in thousandths, which makes the key's parts whole numbers. The alpha is
    // left out, so a fading text keeps its texture.
    TextKey key{text, pixels, bold, wrap, boxW, boxH, static_cast<int>(minScale * 1000.f), align, rgb};
    Cached* entry = nullptr;
    if (auto it = texts_.find(key); it != texts_.end()) {
        entry = &it->second;
    } else {
        // Set only when rendering ran and found no font. A text served from the start cache needs
        // none.
        bool noFont = false;
        auto render = [&]() -> SDL_Surface* {
            // Lines break at spaces only, and a text too big for its box shrinks (the layout
            // decides both); the font then draws those lines as they are.
            TextLayout layout = LayoutWithFont(text, static_cast<float>(pixels), static_cast<float>(boxW),
                                               static_cast<float>(boxH), wrap, shrink, minScale,
                                               [this, bold](int px) { return Font(px, bold); });
            TTF_Font* font = Font(static_cast<int>(layout.fontSize), bold);
            noFont = !font;
            if (!font) return nullptr;
            // Indexed by `align`, so the order must stay left, centre, right.
            static const int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                         TTF_WRAPPED_ALIGN_RIGHT};
            const SdlFontLibrary* ttf = SdlFontLibrary::Get();  // the font came from it
            ttf->SetFontWrappedAlign(font, kAlign[std::clamp(align, 0, 2)]);
            std::string lines;
            // The layout has already chosen the lines. They are joined with line breaks, and the
            // wrap width of 0 passed below makes the font library break only at those.
            for (size_t i = 0; i < layout.lines.size(); ++i) lines += (i ? "\n" : "") + layout.lines[i];
            return ttf->RenderUTF8_Blended_Wrapped(font, lines.c_str(),
                                                   SDL_Color{tint.r, tint.g, tint.b, 255}, 0);
        };
        SDL_Surface* surface = FromStart(StartKey(key), render);
        // Leaves without storing an entry, since the fault lies with the font, which has given its
        // own warning.
        if (noFont) return;
        Cached c;
        c.lastUsed = frame_;
        if (surface) {
            c.texture = MakeTexture(renderer_, surface);
            c.w = surface->w;
            c.h = surface->h;
            SDL_FreeSurface(surface);
            bytes_ += static_cast<size_t>(c.w) * c.h * 4;
        } else {
            WarnOnce("text:" + text, std::string("Renderer: cannot render a text: ") + TTF_GetError());
        }
        // A text that failed to render is stored without a texture, so it is not tried again while
        // the entry lasts. The entry carries this frame's number, so Evict leaves it alone.
        entry = &(texts_[key] = c);
        Evict();
    }
    entry->lastUsed = frame_;
    if (!entry->texture) return;
    // Back to node units, because Quad applies `m` again. Multiplied by the scale this is the
    // texture's own size, so an unturned text is copied pixel for pixel.
    float w = entry->w / sx, h = entry->h / sy;
    // A text wider than its box gives a negative difference: centred, it then sticks out equally
    // on both sides.
    float x = align == 0 ? r.x : align == 2 ? r.x + r.w - w : r.x + (r.w - w) * 0.5f;
    float y = valign == 0 ? r.y : valign == 2 ? r.y + r.h - h : r.y + (r.h - h) * 0.5f;
    // The colour is already in the pixels, so only the alpha is applied here.
    Quad(entry->texture, {x, y, w, h}, {0.f, 0.f, 1.f, 1.f}, m, SDL_Color{255, 255, 255, tint.a});
}

}  // namespace pantrova
