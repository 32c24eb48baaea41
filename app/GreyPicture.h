#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pantrova {

// A part of a frame in grey (luma), to check that what differs on screen differs without its
// colours too: a player who cannot tell red from green sees about this.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> grey;

    // The rect `area` (pixels, clipped to the frame) of an ARGB8888 frame.
    static GreyPicture Crop(const SDL_Surface& frame, SDL_Rect area);
    // How many pixels of two pictures of one size differ by more than `tolerance` grey levels.
    static int DifferentPixels(const GreyPicture& a, const GreyPicture& b, int tolerance);
    // The pictures side by side, `gap` pixels apart, as a PNG.
    static bool SaveStrip(const std::vector<GreyPicture>& pictures, int gap, const std::string& file);
};

}  // namespace pantrova
