#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/widgets/Clip.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"

namespace pantrova {
namespace {
constexpr int kMaxRaster = 2048;
constexpr uint64_t kEvictAfterFrames = 120;

// Raster sizes move in steps so a scale tween does not rasterise every frame.
int Bucket(float pixels) {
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
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
    SDL_FreeSurface(converted);
    return texture;
}

float ScaleX(const Affine& m) {
    return std::hypot(m.a, m.b);
}
float ScaleY(const Affine& m) {
    return std::hypot(m.c, m.d);
}
}  // namespace

Viewport Viewport::Fit(int w, int h) {
    Viewport v;
    v.scale = std::min(w / Engine::kDesignSize.x, h / Engine::kDesignSize.y);
    if (!(v.scale > 0.f)) v.scale = 1.f;
    v.offsetX = std::floor((w - Engine::kDesignSize.x * v.scale) * 0.5f);
    v.offsetY = std::floor((h - Engine::kDesignSize.y * v.scale) * 0.5f);
    return v;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Resources& resources)
    : renderer_(renderer), resources_(resources) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    ClearCaches();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

void SdlRenderer::ClearCaches() {
    for (auto& [key, c] : pictures_) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
    pictures_.clear();
    texts_.clear();
}

void SdlRenderer::WarnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) Log::Warning(message);
}

void SdlRenderer::Evict() {
    auto old = [this](const Cached& c) { return frame_ - c.lastUsed > kEvictAfterFrames; };
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (old(it->second)) {
            SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (old(it->second)) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::Draw(Engine& engine, const Viewport& vp, Color background) {
    ++frame_;
    if (frame_ % 60 == 0) Evict();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Color bg = ToSdl(background, 1.f);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_FRect area{vp.offsetX, vp.offsetY, Engine::kDesignSize.x * vp.scale,
                   Engine::kDesignSize.y * vp.scale};
    // Opaque fills skip per-pixel blending, which the software renderer does slowly.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    Affine toScreen{vp.scale, 0.f, 0.f, vp.scale, vp.offsetX, vp.offsetY};
    std::vector<Node*> order;
    engine.CollectDrawOrder(order);
    for (Node* n : order) DrawNode(*n, toScreen);
}

void SdlRenderer::DrawNode(Node& node, const Affine& toScreen) {
    if (node.Components().empty()) return;
    float alpha = FadeGroup::AlphaOf(node);
    if (alpha <= 0.f) return;
    Rect clip;
    bool clipped = ClipRectOf(node, clip);
    if (clipped) {
        Vec2 lo = toScreen.Apply({clip.x, clip.y});
        Vec2 hi = toScreen.Apply({clip.x + clip.w, clip.y + clip.h});
        SDL_Rect r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), 0, 0};
        r.w = static_cast<int>(std::ceil(hi.x)) - r.x;
        r.h = static_cast<int>(std::ceil(hi.y)) - r.y;
        if (r.w <= 0 || r.h <= 0) return;
        SDL_RenderSetClipRect(renderer_, &r);
    }
    DrawWidgets(node, toScreen, alpha);
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawWidgets(Node& node, const Affine& toScreen, float alpha) {
    Affine m = toScreen * node.WorldTransform();
    for (auto& c : node.Components()) {
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            DrawImage(*image, node, m, alpha);
        } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
            DrawText(text->text, text->fontSize, text->bold, text->wrap, static_cast<int>(text->align),
                     static_cast<int>(text->verticalAlign), text->color, node.LocalRect(), m, alpha);
        } else if (auto* input = dynamic_cast<const TextInput*>(c.get())) {
            bool empty = input->GetText().empty();
            Rect inset = node.LocalRect();
            inset.x += 16.f;  // the field's frame
            inset.w = std::max(0.f, inset.w - 32.f);
            std::string shown = empty ? input->placeholder : input->GetText();
            // A caret that blinks twice a second while the field is focused.
            if (input->IsFocused() && (frame_ / 30) % 2 == 0) shown = (empty ? std::string() : shown) + "|";
            DrawText(shown, input->fontSize, false, false, static_cast<int>(TextAlign::Left),
                     static_cast<int>(TextVerticalAlign::Middle),
                     empty && !input->IsFocused() ? input->placeholderColor : input->color, inset, m, alpha);
        }
    }
}

SdlRenderer::Cached* SdlRenderer::Picture(const std::string& path, int w, int h) {
    auto file = resources_.Resolve(path, {".svg", ".png"});
    if (!file) {
        WarnOnce("pic:" + path, "Renderer: no picture at '" + path + "'");
        return nullptr;
    }
    bool svg = file->extension() == ".svg";
    auto key = svg ? std::make_tuple(path, w, h) : std::make_tuple(path, 0, 0);
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (svg) {
        auto& text = svgText_[path];
        if (text.empty()) {
            std::ifstream in(*file, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            text = ss.str();
        }
        auto raster = [&text](int rw, int rh) {
            SDL_RWops* io = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
            SDL_Surface* out = IMG_LoadSizedSVG_RW(io, rw, rh);
            SDL_RWclose(io);
            return out;
        };
        surface = raster(w, h);
        // The rasteriser keeps the picture's shape inside the size asked for; a rect of
        // another shape stretches it, so raster big enough to cover both sides and stay sharp.
        if (surface && surface->w > 0 && surface->h > 0 && (surface->w < w - 1 || surface->h < h - 1)) {
            float aspect = static_cast<float>(surface->w) / surface->h;
            int cw = std::min(kMaxRaster, std::max(w, static_cast<int>(std::ceil(h * aspect))));
            int ch = std::min(kMaxRaster, std::max(h, static_cast<int>(std::ceil(w / aspect))));
            if (SDL_Surface* bigger = raster(cw, ch)) {
                SDL_FreeSurface(surface);
                surface = bigger;
            }
        }
    } else {
        surface = IMG_Load(file->string().c_str());
    }
    Cached c;
    c.lastUsed = frame_;
    if (!surface) {
        WarnOnce("pic:" + path, "Renderer: cannot read picture '" + path + "': " + IMG_GetError());
    } else {
        c.texture = MakeTexture(renderer_, surface);
        c.w = surface->w;
        c.h = surface->h;
        SDL_FreeSurface(surface);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
    auto& slot = pictures_[key] = c;
    return slot.texture ? &slot : nullptr;
}

void SdlRenderer::Quad(SDL_Texture* texture, Rect r, Rect uv, const Affine& m, SDL_Color color) {
    // Blits are far cheaper than triangles in the software renderer: use them for rects that
    // are only moved, scaled and turned, and triangles for anything skewed or mirrored.
    float sx = ScaleX(m), sy = ScaleY(m);
    float det = m.a * m.d - m.b * m.c;
    bool conformal = det > 0.f && std::fabs(m.a * m.c + m.b * m.d) < 1e-4f * sx * sy;
    if (conformal) {
        float angle = std::atan2(m.b, m.a) * 180.f / 3.14159265f;
        Vec2 centre = m.Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        float w = r.w * sx, h = r.h * sy;
        SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        if (!texture) {
            if (std::fabs(angle) < 1e-3f) {
                SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
                if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRectF(renderer_, &dst);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                return;
            }
        } else {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                         static_cast<int>(std::lround(uv.w * tw)), static_cast<int>(std::lround(uv.h * th))};
            if (src.w <= 0 || src.h <= 0) return;
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            if (std::fabs(angle) < 1e-3f) {
                SDL_RenderCopyF(renderer_, texture, &src, &dst);
                return;
            }
        }
    }
    Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                 m.Apply({r.x, r.y + r.h})};
    float u[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
    float v[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    SDL_Vertex verts[4];
    for (int i = 0; i < 4; ++i) verts[i] = {{p[i].x, p[i].y}, color, {u[i], v[i]}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, verts, 4, kIndices, 6);
}

void SdlRenderer::RadialFill(SDL_Texture* texture, Rect r, Rect uv, float amount, int origin, bool clockwise,
                             const Affine& m, SDL_Color color) {
    if (amount <= 0.f) return;
    if (amount >= 1.f) return Quad(texture, r, uv, m, color);
    // Angles on screen (y down): 0 points right, 90 down. The sweep starts at the origin's edge.
    static const float kStart[] = {180.f, 0.f, 90.f, -90.f};  // Left, Right, Bottom, Top
    float start = kStart[std::clamp(origin, 0, 3)];
    float dir = clockwise ? 1.f : -1.f;
    float sweep = amount * 360.f;
    Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    float hw = r.w * 0.5f, hh = r.h * 0.5f;
    std::vector<float> steps;
    for (float s = 0.f; s < sweep; s += 5.f) steps.push_back(s);
    steps.push_back(sweep);
    for (float cx : {-hw, hw})
        for (float cy : {-hh, hh}) {
            float a = std::atan2(cy, cx) * 180.f / 3.14159265f;
            float s = std::fmod(dir * (a - start) + 720.f, 360.f);
            if (s < sweep) steps.push_back(s);
        }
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
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        vertices_.push_back(vertexAt({c.x + dx * t, c.y + dy * t}));
    }
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::DrawImage(const Image& image, const Node& node, const Affine& m, float alpha) {
    Rect r = node.LocalRect();
    if (r.w <= 0.f || r.h <= 0.f) return;
    SDL_Color color = ToSdl(image.color, alpha);
    if (color.a == 0) return;
    SDL_Texture* texture = nullptr;
    if (image.type == ImageType::Sliced && !image.picture.empty()) return DrawSliced(image, r, m, color);
    if (!image.picture.empty()) {
        float pw = r.w * ScaleX(m), ph = r.h * ScaleY(m);
        if (pw < 0.5f || ph < 0.5f) return;
        Cached* pic = Picture(image.picture, Bucket(pw), Bucket(ph));
        if (!pic) return;
        texture = pic->texture;
        if (image.preserveAspect && pic->w > 0 && pic->h > 0) {
            float aspect = static_cast<float>(pic->w) / pic->h;
            float w = std::min(r.w, r.h * aspect), h = w / aspect;
            r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
        }
    }
    Rect uv{0.f, 0.f, 1.f, 1.f};
    if (image.type == ImageType::Filled) {
        float f = image.FillAmount();
        if (f <= 0.f) return;
        switch (image.fillMethod) {
            case FillMethod::Horizontal:
                if (image.fillOrigin == FillOrigin::Right) {
                    r = {r.x + r.w * (1.f - f), r.y, r.w * f, r.h};
                    uv = {1.f - f, 0.f, f, 1.f};
                } else {
                    r.w *= f;
                    uv.w = f;
                }
                break;
            case FillMethod::Vertical:
                if (image.fillOrigin == FillOrigin::Top) {
                    r.h *= f;
                    uv.h = f;
                } else {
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
}

void SdlRenderer::DrawSliced(const Image& image, Rect r, const Affine& m, SDL_Color color) {
    // The picture at its own size (SVG: as drawn on this screen), cut in nine: corners keep
    // their size, edges stretch along, the middle both ways.
    Cached* native = Picture(image.picture, 0, 0);
    if (!native || native->w <= 0 || native->h <= 0) return;
    float k = std::max(ScaleX(m), ScaleY(m));
    Cached* pic = native;
    if (k > 0.f && std::fabs(k - 1.f) > 1e-3f) {
        int w = std::clamp(static_cast<int>(std::ceil(native->w * k)), 1, kMaxRaster);
        int h = std::clamp(static_cast<int>(std::ceil(native->h * k)), 1, kMaxRaster);
        if (Cached* sized = Picture(image.picture, w, h)) pic = sized;
    }
    native->lastUsed = frame_;
    float l = image.sliceBorder.x, t = image.sliceBorder.y, rt = image.sliceBorder.w, b = image.sliceBorder.h;
    // Borders wider than the rect shrink together.
    float fx = l + rt > r.w && l + rt > 0.f ? r.w / (l + rt) : 1.f;
    float fy = t + b > r.h && t + b > 0.f ? r.h / (t + b) : 1.f;
    float xs[4] = {r.x, r.x + l * fx, r.x + r.w - rt * fx, r.x + r.w};
    float ys[4] = {r.y, r.y + t * fy, r.y + r.h - b * fy, r.y + r.h};
    float us[4] = {0.f, l / native->w, 1.f - rt / native->w, 1.f};
    float vs[4] = {0.f, t / native->h, 1.f - b / native->h, 1.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            Rect uv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
            if (part.w > 0.f && part.h > 0.f && uv.w > 0.f && uv.h > 0.f)
                Quad(pic->texture, part, uv, m, color);
        }
}

TTF_Font* SdlRenderer::Font(int pixels, bool bold) {
    auto key = std::make_pair(pixels, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const char* name = bold ? "Fonts/DejaVuSans-Bold" : "Fonts/DejaVuSans";
    auto file = resources_.Resolve(name, {".ttf"});
    TTF_Font* font = nullptr;
    if (!file) {
        WarnOnce(name, std::string("Renderer: font '") + name +
                           "' is missing from the content folder; texts are not drawn");
    } else {
        font = TTF_OpenFont(file->string().c_str(), pixels);
        if (!font)
            WarnOnce(name, std::string("Renderer: cannot open font '") + name + "': " + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

void SdlRenderer::DrawText(const std::string& text, float fontSize, bool bold, bool wrap, int align,
                           int valign, Color color, Rect r, const Affine& m, float alpha) {
    if (text.empty()) return;
    SDL_Color tint = ToSdl(color, alpha);
    if (tint.a == 0) return;
    float sx = ScaleX(m), sy = ScaleY(m);
    if (sx <= 0.f || sy <= 0.f) return;
    int pixels = std::clamp(static_cast<int>(std::lround(fontSize * sy)), 1, 2048);
    int wrapPixels = wrap && r.w > 0.f ? std::max(1, static_cast<int>(r.w * sx)) : 0;
    // Drawn in its own colour: tinting a texture takes the software renderer's slow blitter.
    uint32_t rgb = static_cast<uint32_t>(tint.r) << 16 | static_cast<uint32_t>(tint.g) << 8 | tint.b;
    auto key = std::make_tuple(text, pixels, bold, wrapPixels, align, rgb);
    Cached* entry = nullptr;
    if (auto it = texts_.find(key); it != texts_.end()) {
        entry = &it->second;
    } else {
        TTF_Font* font = Font(pixels, bold);
        if (!font) return;
        static const int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(font, kAlign[std::clamp(align, 0, 2)]);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), SDL_Color{tint.r, tint.g, tint.b, 255}, wrapPixels);
        Cached c;
        if (surface) {
            c.texture = MakeTexture(renderer_, surface);
            c.w = surface->w;
            c.h = surface->h;
            SDL_FreeSurface(surface);
        } else {
            WarnOnce("text:" + text, std::string("Renderer: cannot render a text: ") + TTF_GetError());
        }
        entry = &(texts_[key] = c);
    }
    entry->lastUsed = frame_;
    if (!entry->texture) return;
    float w = entry->w / sx, h = entry->h / sy;
    float x = align == 0 ? r.x : align == 2 ? r.x + r.w - w : r.x + (r.w - w) * 0.5f;
    float y = valign == 0 ? r.y : valign == 2 ? r.y + r.h - h : r.y + (r.h - h) * 0.5f;
    Quad(entry->texture, {x, y, w, h}, {0.f, 0.f, 1.f, 1.f}, m, SDL_Color{255, 255, 255, tint.a});
}

}  // namespace pantrova
