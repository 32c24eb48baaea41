/*
 * Cuts grey pictures out of rendered frames, counts how many pixels differ between two of them,
 * and writes several side by side into one PNG. Pixels lie row by row without padding, so (x, y)
 * is at y * width + x, and the methods rely on `grey` holding width * height bytes.
 */
#include "GreyPicture.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/SdlLibraries.h"

namespace pantrova {

GreyPicture GreyPicture::Crop(const SDL_Surface& frame, SDL_Rect area) {
    GreyPicture out;
    // Both edges are clamped, not the size: x = -10 with w = 30 gives columns 0 to 20, a width of
    // 20.
    int x0 = std::clamp(area.x, 0, frame.w), y0 = std::clamp(area.y, 0, frame.h);
    int x1 = std::clamp(area.x + area.w, 0, frame.w), y1 = std::clamp(area.y + area.h, 0, frame.h);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.grey.reserve(static_cast<size_t>(out.width) * out.height);
    const auto* pixels = static_cast<const uint8_t*>(frame.pixels);
    for (int y = y0; y < y1; ++y) {
        // The pitch counts bytes and may exceed w * 4, so the row is found before the cast to
        // pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * frame.pitch);
        for (int x = x0; x < x1; ++x) {
            uint32_t p = row[x];
            int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Rec. 601 luma, in whole numbers.
            out.grey.push_back(static_cast<uint8_t>((299 * r + 587 * g + 114 * b + 500) / 1000));
        }
    }
    return out;
}

int GreyPicture::DifferentPixels(const GreyPicture& a, const GreyPicture& b, int tolerance) {
    // Different sizes count as different in every pixel of the larger picture.
    if (a.width != b.width || a.height != b.height)
        return static_cast<int>(std::max(a.grey.size(), b.grey.size()));
    int n = 0;
    // A difference equal to the tolerance still passes: 100 against 110 is not counted at 10.
    for (size_t i = 0; i < a.grey.size(); ++i) n += std::abs(a.grey[i] - b.grey[i]) > tolerance ? 1 : 0;
    return n;
}

bool GreyPicture::SaveStrip(const std::vector<GreyPicture>& pictures, int gap, const std::string& file) {
    int width = 0, height = 0;
    for (const auto& p : pictures) {
        // Widths 40 and 30 with a gap of 4 give 40 + 34 = 74.
        width += p.width + (width ? gap : 0);
        height = std::max(height, p.height);
    }
    if (width <= 0 || height <= 0) return false;
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!strip) return false;
    // White stays visible in the gaps and below shorter pictures.
    SDL_FillRect(strip, nullptr, 0xffffffffu);
    int left = 0;
    for (const auto& p : pictures) {
        for (int y = 0; y < p.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(strip->pixels) +
                                                    static_cast<size_t>(y) * strip->pitch);
            for (int x = 0; x < p.width; ++x) {
                uint32_t g = p.grey[static_cast<size_t>(y) * p.width + x];
                row[left + x] = 0xff000000u | g << 16 | g << 8 | g;
            }
        }
        left += p.width + gap;
    }
    const SdlImageLibrary* images = SdlImageLibrary::Get();
    // Without the image library the result is false, and the strip is still freed.
    bool ok = images && images->SavePNG(strip, file.c_str()) == 0;
    SDL_FreeSurface(strip);
    return ok;
}

}  // namespace pantrova
