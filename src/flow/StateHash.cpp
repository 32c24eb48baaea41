#include "flow/StateHash.h"

#include <cstdio>
#include <cstring>
#include <typeinfo>

#include "data/GameDataManager.h"
#include "data/SaveCodec.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/sound/SoundBase.h"

namespace pantrova::StateHash {
namespace {
// FNV-1a, 64 bits: stable across machines and builds, unlike std::hash.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    void Text(const std::string& s) {
        uint64_t n = s.size();
        Bytes(&n, sizeof n);
        Bytes(s.data(), s.size());
    }
    template <class T>
    void Value(T v) {
        Bytes(&v, sizeof v);
    }
    void Float(float f) {
        if (f == 0.f) f = 0.f;  // -0 and +0 draw alike
        Value(f);
    }
};

// A sound player's pool grows with what the sound device is still playing, which runs on its
// own clock; what is heard is not part of the game's state.
bool Hashed(Node& node) {
    return !node.IsDestroyed() && !(node.Parent() && node.Parent()->GetComponent<SoundBase>());
}

void HashNode(Node& node, Hasher& h) {
    h.Text(node.Name());
    h.Value(node.ActiveSelf());
    if (!node.ActiveSelf()) return;  // what is hidden cannot differ for the player
    h.Float(node.localPosition.x);
    h.Float(node.localPosition.y);
    h.Float(node.localScale.x);
    h.Float(node.localScale.y);
    h.Float(node.rotation);
    h.Float(node.size.x);
    h.Float(node.size.y);
    for (auto& c : node.Components()) {
        h.Text(typeid(*c).name());
        if (auto* image = dynamic_cast<Image*>(c.get())) {
            h.Text(image->picture);
            h.Float(image->FillAmount());
        } else if (auto* text = dynamic_cast<pantrova::Text*>(c.get())) {
            h.Text(text->text);
        }
    }
    uint64_t children = 0;
    for (auto& child : node.Children()) children += Hashed(*child) ? 1 : 0;
    h.Value(children);
    for (auto& child : node.Children())
        if (Hashed(*child)) HashNode(*child, h);
}
}  // namespace

uint64_t Compute(Engine& engine) {
    Hasher h;
    h.Value(engine.Time().frameCount);
    h.Value(engine.Rng().State());
    if (const GameDatas* datas = GameDataManager::Instance().Datas()) h.Text(SaveCodec::Write(*datas));
    HashNode(engine.WorldRoot(), h);
    return h.h;
}

std::string Hex(uint64_t hash) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace pantrova::StateHash
