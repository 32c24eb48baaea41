#pragma once
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;

// The best scores of the leaderboard (the running level number each player reached), with
// the players' nicknames; the local player's row is marked.
class LeaderboardDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Leaderboard/LeaderboardDialog";
    static constexpr int kRows = 10;

    Text* txtRanks = nullptr;
    Text* txtNames = nullptr;
    Text* txtScores = nullptr;
    Text* txtEmpty = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
};

}  // namespace pantrova
