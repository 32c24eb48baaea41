#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "config/BoosterType.h"
#include "config/ScheduleLevel.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class BaseDialog;
class Node;

// Small pieces the level dialogs share.
namespace DialogCommon {

inline constexpr const char* kPlayLevelPath = "GUI/Dialogs/PlayLevel/PlayLevelDialog";
inline constexpr const char* kCompleteLevelPath = "GUI/Dialogs/CompleteLevel/CompleteLevelDialog";
inline constexpr const char* kFailLevelPath = "GUI/Dialogs/FailLevel/FailLevelDialog";
inline constexpr const char* kFailMissionPath = "GUI/Dialogs/FailMission/FailMissionDialog";
inline constexpr const char* kMoreCustomerPath = "GUI/Dialogs/MoreCustomer/MoreCustomerDialog";
inline constexpr const char* kMoreTimePath = "GUI/Dialogs/MoreTime/MoreTimeDialog";
inline constexpr const char* kPauseGamePath = "GUI/Dialogs/PauseGame/PauseGameDialog";
inline constexpr const char* kExitLevelPath = "GUI/Dialogs/ExitLevel/ExitLevelDialog";
inline constexpr const char* kMoreEnergyPath = "GUI/Dialogs/MoreEnergy/MoreEnergyDialog";
inline constexpr const char* kUpgradePath = "GUI/Dialogs/Upgrade/UpgradeDialog";
inline constexpr const char* kStorePath = "GUI/Dialogs/Store/StoreDialog";

// The dialog base's fields and its close button, for a dialog's Bind.
void BindBase(PrefabBinder& b, BaseDialog& dialog);

// "Level 12-1": the localized word, the running level number and the state.
std::string LevelTitle(const ScheduleLevel& level);
// The localized text of `key`.
std::string Text(const std::string& key);
// The localized text of `key` as a toast, and a debug line: why an action did nothing.
void Tell(const std::string& key);
// An amount with "." between groups of three digits: 1500 reads "1.500".
std::string Amount(int64_t amount);
// `text` with every "%s" replaced by `value`.
std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value);

// Whether a level may start now: a free-energy period runs or some energy is left.
bool HasEnergyToPlay();

// The components of `T` on the direct children of `parent`, in child order.
template <class T>
std::vector<T*> ChildrenWith(Node* parent);

// The dialog's character: a soft breathing loop, bigger for a happy one, replacing any loop
// from an earlier showing.
void LoopCharacter(Node* character, bool happy);

void PlayClick();
void PlaySound(const std::string& path);
void StopSound(const std::string& path);
void StopMusic(const std::string& path);
// Opens a dialog by path on the current scene; false when it could not be opened.
bool OpenDialog(const std::string& path, std::any data = {});

}  // namespace DialogCommon
}  // namespace pantrova

#include "platform/Node.h"

namespace pantrova::DialogCommon {
template <class T>
std::vector<T*> ChildrenWith(Node* parent) {
    std::vector<T*> out;
    if (!parent) return out;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (auto* c = parent->Child(i)->template GetComponent<T>()) out.push_back(c);
    return out;
}
}  // namespace pantrova::DialogCommon
