/*
 * Fills three text columns with the top scores each time the dialog is shown. Every row adds one
 * line to each column, so line n of the rank, name and score texts belongs to the same player.
 */
#include "screens/leaderboard/LeaderboardDialog.h"

#include "data/UserInfo.h"
#include "platform/Node.h"
#include "platform/widgets/Text.h"
#include "services/leaderboard/LeaderboardManager.h"

namespace pantrova {

void LeaderboardDialog::Bind(PrefabBinder& b) {
    b.Field("panel", panel);
    b.Field("txtRanks", txtRanks);
    b.Field("txtNames", txtNames);
    b.Field("txtScores", txtScores);
    b.Field("txtEmpty", txtEmpty);
    b.Operation("ClickCloseDialog", [this] { ClickCloseDialog(); });
}

void LeaderboardDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    std::vector<LeaderboardEntry> rows;
    // Without a manager the list stays empty, which clears the columns and shows txtEmpty just as
    // an empty leaderboard does.
    if (auto* board = LeaderboardManager::Instance()) rows = board->BestScores(kRows);
    std::string ranks, names, scores;
    for (auto& row : rows) {
        ranks += std::to_string(row.rank) + "\n";
        names += row.nickname + "\n";
        scores += std::to_string(row.score) + "\n";
    }
    if (txtRanks) txtRanks->text = ranks;
    if (txtNames) txtNames->text = names;
    if (txtScores) txtScores->text = scores;
    if (txtEmpty) txtEmpty->GetNode()->SetActive(rows.empty());
}

}  // namespace pantrova
