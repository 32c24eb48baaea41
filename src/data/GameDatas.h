#pragma once
#include <optional>
#include <type_traits>

#include "data/AchievementDatas.h"
#include "data/LevelDatas.h"
#include "data/RemoteGameData.h"
#include "data/UpgradeDatas.h"
#include "data/UserDatas.h"
#include "platform/Json.h"

namespace pantrova {

// The whole save record.
struct GameDatas {
    UserDatas userDatas;
    LevelDatas levelDatas;
    UpgradeDatas upgradeDatas;
    AchievementDatas achievementDatas;
    // Absent until a remote record with versions above 0 was fetched.
    std::optional<RemoteGameData> remoteGameDatas;

    template <class V>
    void Visit(V& v) {
        // Every record the game writes has its four sub-records; one without them is not a save.
        v("userDatas", userDatas, FieldMode::Required);
        v("levelDatas", levelDatas, FieldMode::Required);
        v("upgradeDatas", upgradeDatas, FieldMode::Required);
        v("achievementDatas", achievementDatas, FieldMode::Required);
        if constexpr (std::is_same_v<V, JsonReadVisitor>) {
            // A null counts as absent: nothing cached.
            auto it = v.Object().find("remoteGameDatas");
            if (it != v.Object().end() && !it->is_null()) {
                RemoteGameData remote;
                v("remoteGameDatas", remote);
                remoteGameDatas = remote;
            }
        } else if (remoteGameDatas) {
            v("remoteGameDatas", *remoteGameDatas);
        }
    }
};

}  // namespace pantrova
