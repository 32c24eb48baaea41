#pragma once

namespace pantrova {

class Audio;
class Device;
class KeyValueStore;
class PictureDownloader;
class Resources;

// The platform services the game reaches. The application (or a test) installs them at
// start; the game never creates them itself. Pointers are borrowed.
struct Services {
    Audio* audio = nullptr;
    Device* device = nullptr;
    KeyValueStore* store = nullptr;
    Resources* resources = nullptr;
    // Fetches pictures by address (a web avatar); none where nothing can be fetched.
    PictureDownloader* pictures = nullptr;

    static Services& Get();
};

}  // namespace pantrova
