/*
 * Keeps one page of a tab group visible and the tab toggles in step with it. A tap runs from the
 * Toggle through Tab::OnSwitch to TabBase::ChangeTab, which pairs tabs and pages by tabIndex and
 * not by their place in the lists. Init must run before taps have any effect, since it gives each
 * tab its owner and subscribes it to its toggle.
 */
#include "screens/common/TabBase.h"

#include "platform/Node.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void TabBase::Awake() {
    Collect();
}

void TabBase::Collect() {
    tabs.clear();
    contents.clear();
    node().GetComponentsInChildren<Tab>(tabs, true);
    node().GetComponentsInChildren<TabContent>(contents, true);
}

void TabBase::Init() {
    if (tabs.empty() && contents.empty()) Collect();
    for (Tab* tab : tabs) tab->Init(this);
    // A fresh start: every page hidden, then page 0.
    for (TabContent* content : contents) content->Clear();
    // With -1 as the index, ChangeTab(0) is not taken for a repeat, and with no current page it
    // calls no OnHide on one already cleared.
    current = nullptr;
    tabCurrentIndex = -1;
    ChangeTab(0);
}

void TabBase::ChangeTab(int index, std::any newData) {
    if (index == tabCurrentIndex) return;
    TabContent* next = nullptr;
    // The loop does not stop at a match, so if two pages share an index the later one is shown.
    for (TabContent* content : contents)
        if (content->tabIndex == index) next = content;
    if (!next) return;  // no such page: the shown one stays
    if (current) current->OnHide();
    tabCurrentIndex = index;
    for (Tab* tab : tabs) tab->ShowSelected(tab->tabIndex == index);
    current = next;
    current->OnShow(std::move(newData));
}

void Tab::Bind(PrefabBinder& b) {
    b.Value("tabIndex", tabIndex);
    b.Field("txtText", txtText, false);
}

void Tab::Init(TabBase* owner) {
    tabBase = owner;
    // Init may run again on the same tab; the handler is added just once, or one tap would be
    // handled twice.
    if (!toggle_) {
        toggle_ = node().GetComponent<Toggle>();
        if (toggle_) token_ = toggle_->onValueChanged.Add([this](bool on) { OnSwitch(on); });
        toggleRef_ = toggle_;
    }
}

void Tab::OnDestroy() {
    if (Toggle* t = toggleRef_.Get()) t->onValueChanged.Remove(token_);
    toggle_ = nullptr;
}

void Tab::ShowSelected(bool on) {
    // Setting the toggle silently keeps this from coming back through OnSwitch into ChangeTab.
    if (toggle_) toggle_->SetIsOnWithoutNotify(on);
    if (txtText) txtText->color = on ? Color{1.f, 1.f, 1.f, 1.f} : color;
}

void Tab::OnSwitch(bool on) {
    if (!tabBase) return;
    if (!on) {
        // A tap on the selected tab would switch it off; it stays the selected one.
        if (tabBase->tabCurrentIndex == tabIndex) ShowSelected(true);
        return;
    }
    tabBase->ChangeTab(tabIndex);
    // If no page has this index, ChangeTab kept the old one and this switches the tapped toggle
    // off again.
    ShowSelected(tabBase->tabCurrentIndex == tabIndex);
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

void TabContent::Bind(PrefabBinder& b) {
    b.Value("tabIndex", tabIndex);
    b.Field("panel", panel, false);
}

void TabContent::Awake() {
    if (!panel) panel = GetNode();
}

void TabContent::OnShow(std::any newData) {
    data = std::move(newData);
    if (Node* p = panel ? panel : GetNode()) p->SetActive(true);
}

void TabContent::OnHide() {
    Clear();
}

void TabContent::Clear() {
    if (Node* p = panel ? panel : GetNode()) p->SetActive(false);
}

}  // namespace pantrova
