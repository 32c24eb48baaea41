/*
 * Plays sound effects and music through SDL_mixer. An effect's id is its mixer channel, which is
 * also its index in players_, where its volume, mute and loop settings are kept. Decoded effects
 * stay cached by path until the destructor, while music holds one loaded track at a time. Until
 * Open succeeds, starting an effect returns -1. Update has to be called regularly, because it
 * restarts players that were switched to looping while they played.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#ifdef __linux__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace pantrova {
namespace {
const std::vector<std::string>& kSoundExtensions = Resources::kSoundExtensions;
#ifdef __linux__
// The sound library prints its own lines while it looks for a card that is not there; the
// game says so once itself. Its handler takes printf-style arguments, which this ignores.
extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    // Looks first for a copy already in the process, then loads one. The handle is kept open so
    // that the library, and the handler set in it, stay in place when SDL uses it later. Finding
    // the function at run time spares the game a link dependency on it.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaMessage);
}
#else
void QuietAlsa() {}
#endif

int MixVolume(float v) {
    // Scales 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 1.7 is clamped to 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio(Resources& resources) : resources_(resources), players_(kPlayers) {}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the chunks and music are freed, and they are freed before the device
    // is closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (open_) return true;
    // Must come before SDL starts its audio, since that is when the library looks for a card.
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound system (") + SDL_GetError() + "); the game plays silent");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("Audio: no sound device (") + Mix_GetError() + "); the game plays silent");
        // Undoes the successful start above, so a later Open can try again from the beginning.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // One mixer channel for each entry of players_, so a channel number can be used as an index
    // there.
    Mix_AllocateChannels(kPlayers);
    open_ = true;
    // Music asked for before the device opened (a page opens it on the first tap) starts now.
    if (!wantedMusic_.empty()) PlayMusic(wantedMusic_, musicVolume_);
    return true;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& path) {
    // A null entry counts as a hit, so a sound that failed is not looked for again.
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto ahead = resources_.TakePrefetched(path)) {
        // SDL reads these bytes in place, so `ahead` must live until the load returns. The 1
        // passed to the loader makes it close the reader.
        SDL_RWops* io = SDL_RWFromConstMem(ahead->bytes.data(), static_cast<int>(ahead->bytes.size()));
        chunk = Mix_LoadWAV_RW(io, 1);
        if (!chunk) Log::Warning("Audio: cannot read '" + path + "': " + Mix_GetError());
    } else if (auto file = resources_.Resolve(path, kSoundExtensions)) {
        chunk = Mix_LoadWAV(file->string().c_str());
        if (!chunk) Log::Warning("Audio: cannot read '" + path + "': " + Mix_GetError());
    } else {
        Log::Warning("Audio: no sound at '" + path + "'");
    }
    chunks_[path] = chunk;  // a missing sound is reported once
    return chunk;
}

void SdlAudio::ApplyVolume(int ch) {
    auto& p = players_[ch];
    // Muting only turns the channel down to 0: the sound keeps running, and p.volume is kept for
    // when it is unmuted.
    Mix_Volume(ch, effectsMuted_ || p.muted ? 0 : MixVolume(p.volume));
}

int SdlAudio::Play(const std::string& path, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* chunk = Chunk(path);
    if (!chunk) return -1;
    // The first -1 asks for any free channel; a loop count of -1 repeats without end and 0 plays
    // once.
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kPlayers) {
        Log::Debug("Audio: every player is busy; '" + path + "' skipped");
        return -1;
    }
    // Replaces what the previous sound left in this slot, its mute included. The mixer keeps a
    // channel's volume between sounds, so it has to be set again afterwards.
    players_[ch] = {chunk, volume, false, loop};
    ApplyVolume(ch);
    return ch;
}

int SdlAudio::PlayEffect(const std::string& path, float volume) {
    return Play(path, volume, false);
}
int SdlAudio::PlayLoop(const std::string& path, float volume) {
    return Play(path, volume, true);
}

void SdlAudio::Stop(int id) {
    if (!open_ || id < 0 || id >= kPlayers) return;
    // Without this, Update would find the halted channel still marked as looping and start it
    // again.
    players_[id].looping = false;
    Mix_HaltChannel(id);
}

void SdlAudio::PlayMusic(const std::string& path, float volume) {
    musicVolume_ = volume;
    wantedMusic_ = path;
    if (!open_) return;
    Mix_VolumeMusic(musicMuted_ ? 0 : MixVolume(volume));
    // Asking for the track that is already playing changes only its volume and does not start it
    // over.
    if (path == musicPath_ && Mix_PlayingMusic()) return;
    StopMusic();
    wantedMusic_ = path;
    auto file = resources_.Resolve(path, kSoundExtensions);
    if (!file) {
        Log::Warning("Audio: no music at '" + path + "'");
        return;
    }
    music_ = Mix_LoadMUS(file->string().c_str());
    if (!music_) {
        Log::Warning("Audio: cannot read music '" + path + "': " + Mix_GetError());
        return;
    }
    musicPath_ = path;
    Mix_PlayMusic(music_, -1);
}

void SdlAudio::StopMusic() {
    wantedMusic_.clear();
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Cleared so that neither the destructor nor the next call frees the same track twice.
    music_ = nullptr;
    musicPath_.clear();
}

void SdlAudio::SetEffectsMuted(bool muted) {
    // Remembered even before the device is open; Play applies it to later sounds through
    // ApplyVolume.
    effectsMuted_ = muted;
    if (!open_) return;
    for (int ch = 0; ch < kPlayers; ++ch) ApplyVolume(ch);
}

void SdlAudio::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (open_) Mix_VolumeMusic(muted ? 0 : MixVolume(musicVolume_));
}

bool SdlAudio::IsPlaying(int id) const {
    if (!open_ || id < 0 || id >= kPlayers) return false;
    // Ids are reused, so an old id answers for whatever sound now has that channel.
    return Mix_Playing(id) != 0;
}

void SdlAudio::SetPlayerMuted(int id, bool muted) {
    if (!open_ || id < 0 || id >= kPlayers) return;
    players_[id].muted = muted;
    ApplyVolume(id);
}

void SdlAudio::SetPlayerLooping(int id, bool looping) {
    if (!open_ || id < 0 || id >= kPlayers) return;
    // Only sets the flag; for a sound playing once, Update acts on it when the channel falls
    // silent.
    players_[id].looping = looping;
}

void SdlAudio::Update() {
    if (!open_) return;
    // The mixer cannot switch a playing channel to looping; restart it when it ends.
    for (int ch = 0; ch < kPlayers; ++ch) {
        auto& p = players_[ch];
        // Slots that were never used have no chunk, and finished sounds that do not loop are left
        // alone. The restart uses the same channel, so the caller's id stays valid.
        if (p.looping && p.chunk && !Mix_Playing(ch)) {
            Mix_PlayChannel(ch, p.chunk, -1);
            ApplyVolume(ch);
        }
    }
}

}  // namespace pantrova
