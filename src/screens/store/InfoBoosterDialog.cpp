/*
 * Fills a dialog with one booster's name, description and picture. OnShow takes a BoosterType from
 * the payload, and ParseData looks up its configuration and translates the two text keys.
 */
#include "screens/store/InfoBoosterDialog.h"

#include "config/GameAssetConfigs.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void InfoBoosterDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("txtName", txtName, false);
    b.Field("txtDesc", txtDesc, false);
    b.Field("imgBooster", imgBooster, false);
}

void InfoBoosterDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    if (auto* type = std::any_cast<BoosterType>(&data)) ParseData(*type);
}

void InfoBoosterDialog::ParseData(BoosterType type) {
    auto assets = GameAssetConfigs::Instance();
    const BoosterConfig* booster = assets ? assets->GetBooster(type) : nullptr;
    // With no asset configuration, or no entry for this type, the dialog keeps whatever texts and
    // picture it had.
    if (!booster) return;
    if (txtName) txtName->text = DialogCommon::Text(booster->name);
    if (txtDesc) txtDesc->text = DialogCommon::Text(booster->description);
    if (imgBooster) imgBooster->picture = booster->spr;
}

}  // namespace pantrova
