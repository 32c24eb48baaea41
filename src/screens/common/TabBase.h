#pragma once
#include <any>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/prefab/PrefabBinder.h"
#include "platform/widgets/Toggle.h"

namespace pantrova {

class Tab;
class TabContent;
class Text;
class Toggle;

// A row of tabs over a stack of pages: one page shown at a time, its tab switched on.
// The tabs and pages are the Tab and TabContent behaviours below this node, in tree order.
class TabBase : public Behaviour, public Bindable {
public:
    std::vector<Tab*> tabs;
    std::vector<TabContent*> contents;
    TabContent* current = nullptr;
    int tabCurrentIndex = -1;

    void Bind(PrefabBinder&) override {}

    // Every tab's Init, then page 0.
    void Init();
    // Nothing when `index` is already shown; otherwise hides the shown page and shows page `index`.
    void ChangeTab(int index, std::any data = {});

protected:
    void Awake() override;

private:
    void Collect();
};

// One tab: a toggle whose text turns white while it is on.
class Tab : public Behaviour, public Bindable {
public:
    int tabIndex = 0;
    TabBase* tabBase = nullptr;
    Text* txtText = nullptr;
    Color color{0.48f, 0.24f, 0.07f, 1.f};  // the text while not selected

    void Bind(PrefabBinder& b) override;
    void Init(TabBase* owner);
    // Shows the selection without telling anyone (the tab base switching pages).
    void ShowSelected(bool on);

protected:
    void OnDestroy() override;

private:
    void OnSwitch(bool on);
    Toggle* toggle_ = nullptr;
    ObjectRef<Toggle> toggleRef_;  // the switch may be destroyed first
    int token_ = 0;
};

// One page of a tab base.
class TabContent : public Behaviour, public Bindable {
public:
    int tabIndex = 0;
    Node* panel = nullptr;
    std::any data;

    void Bind(PrefabBinder& b) override;
    virtual void OnShow(std::any newData);
    virtual void OnHide();
    void Clear();

protected:
    void Awake() override;
};

}  // namespace pantrova
