// The floor of the start-up benchmark: the least an SDL2 program does before its first frame
// is on screen with the sound device open. It writes one byte to the descriptor named by
// PANTROVA_FIRST_FRAME_FD once the frame is presented, as the game does.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdlib>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) return 1;
    bool audio = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (const char* fd = std::getenv("PANTROVA_FIRST_FRAME_FD")) {
        char byte = 'f';
        if (write(std::atoi(fd), &byte, 1) != 1) return 1;
    }
    if (audio) Mix_CloseAudio();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
