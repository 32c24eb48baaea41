/*
 * Exercises the widgets through their public calls, comparing text, events, positions and values
 * with worked expectations. Tests that need taps, parents or frames build nodes under an Engine's
 * scene root and address taps by node path; the others use a bare widget on the stack. Text focus
 * is static state, asked through TextInput::Focused(), so one field's edit can be ended by a tap
 * on another. Listeners write into locals captured by reference, and those locals are the record
 * the checks read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"

using namespace pantrova;

TEST(TextInput, TypedTextStaysValidAndWithinTheLimit) {
    struct Case {
        const char* what;
        // Zero means no limit: the rows with 0 keep all their valid characters.
        int limit;
        std::string start;
        std::string typed;
        std::string expected;
    };
    // Adjacent literals are split where the next letter is a hex digit, since \x7f followed by d
    // would be read as one longer escape. In the code point row, "Bếp " is four characters but six
    // bytes, so a limit counted in bytes would cut it sooner.
    const Case cases[] = {
        {"plain", 0, "", "Anna", "Anna"},
        {"cut at the limit", 5, "", "Restaurant", "Resta"},
        {"limit counts code points, not bytes", 4, "", "Bếp đã", "Bếp "},
        {"no half a character at the limit", 3, "ab", "ếx", "abế"},
        {"full field takes nothing", 2, "ab", "c", "ab"},
        {"control characters dropped", 0, "",
         "a\nb\tc\x7f"
         "d",
         "abcd"},
        {"invalid bytes dropped", 0, "",
         "a\xff\xfe"
         "b\xc3",
         "ab"},
        {"overlong and surrogate forms dropped", 0, "",
         "\xc0\xaf"
         "x\xed\xa0\x80y",
         "xy"},
        {"emoji kept whole", 2, "", "\xf0\x9f\x8d\x94\xf0\x9f\x8d\x95\xf0\x9f\x8d\x9f",
         "\xf0\x9f\x8d\x94\xf0\x9f\x8d\x95"},
    };
    for (auto& c : cases) {
        TextInput input;
        // Set before SetText, because SetText applies the limit too.
        input.characterLimit = c.limit;
        input.SetText(c.start);
        input.InsertText(c.typed);
        EXPECT_EQ(input.GetText(), c.expected) << c.what;
    }
}

TEST(TextInput, SetTextAndBackspaceKeepWholeCodePoints) {
    TextInput input;
    input.characterLimit = 3;
    input.SetText("Chúc\x01 ngon");
    EXPECT_EQ(input.GetText(), "Chú");
    // One call removes ú, which is two bytes in UTF-8; dropping a single byte would leave an
    // invalid string.
    input.Backspace();
    EXPECT_EQ(input.GetText(), "Ch");
    input.SetText("\xf0\x9f\x8d\x94");
    input.Backspace();
    EXPECT_EQ(input.GetText(), "");
    input.Backspace();  // nothing left: no harm
    EXPECT_EQ(input.GetText(), "");
}

TEST(TextInput, FocusMovesAndEndingTheEditReportsTheText) {
    Engine engine(1);
    Node* a = engine.SceneRoot().CreateChild("A");
    Node* b = engine.SceneRoot().CreateChild("B");
    auto* first = a->AddComponent<TextInput>();
    auto* second = b->AddComponent<TextInput>();
    std::vector<std::string> ended;
    first->onEndEdit.Add([&](const std::string& t) { ended.push_back("first:" + t); });

    EXPECT_TRUE(engine.InjectTap("Scene/A"));
    EXPECT_TRUE(first->IsFocused());
    first->InsertText("Mai");
    engine.InjectTap("Scene/B");  // focusing another field ends this edit
    EXPECT_EQ(ended, std::vector<std::string>{"first:Mai"});
    EXPECT_EQ(TextInput::Focused(), second);

    // Switched off before the edit ends, so the tap that follows finds a field that refuses focus
    // and nobody holds it.
    second->interactable = false;
    second->EndEdit();
    engine.InjectTap("Scene/B");
    EXPECT_EQ(TextInput::Focused(), nullptr);

    first->Focus();
    a->Destroy();
    engine.Step(1.f / 60.f);
    EXPECT_EQ(TextInput::Focused(), nullptr);  // a destroyed field is never handed out
}

TEST(Toggle, TapFlipsTheValueAndShowsTheGraphic) {
    Engine engine(1);
    Node* n = engine.SceneRoot().CreateChild("Sound");
    Node* check = n->CreateChild("Check");
    auto* toggle = n->AddComponent<Toggle>();
    // The graphic is given by child name, which lets a cloned toggle find the child in its own
    // subtree.
    toggle->graphic = "Check";
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });

    // Updates the graphic but leaves the listener silent, so the events recorded later start with
    // the first tap.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->ActiveSelf());
    EXPECT_TRUE(seen.empty());
    engine.InjectTap("Scene/Sound");
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->ActiveSelf());
    toggle->SetIsOn(false);  // no change, no event
    engine.InjectTap("Scene/Sound");
    // The first tap turns it off and the second on. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    toggle->interactable = false;
    engine.InjectTap("Scene/Sound");
    EXPECT_TRUE(toggle->IsOn());

    // The copy drives its own graphic.
    auto copy = n->Clone();
    auto* copied = copy->GetComponent<Toggle>();
    copied->SetIsOn(false);
    EXPECT_FALSE(copy->Find("Check")->ActiveSelf());
    EXPECT_TRUE(check->ActiveSelf());
}

TEST(FadeGroup, NotInteractableStopsTapsBelowAndAlphasMultiply) {
    Engine engine(1);
    Node* dialog = engine.SceneRoot().CreateChild("Dialog");
    Node* panel = dialog->CreateChild("Panel");
    Node* ok = panel->CreateChild("Ok");
    // TapAt works from a point, so the button is given an area to hit.
    ok->size = {100, 50};
    auto* button = ok->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto* outer = dialog->AddComponent<FadeGroup>();
    auto* inner = panel->AddComponent<FadeGroup>();
    outer->alpha = 0.5f;
    inner->alpha = 0.4f;
    // 0.5 from the dialog times 0.4 from the panel gives 0.2; the tolerance absorbs float
    // rounding.
    EXPECT_NEAR(FadeGroup::AlphaOf(*ok), 0.2f, 1e-6);

    engine.InjectTap("Scene/Dialog/Panel/Ok");
    EXPECT_EQ(clicks, 1);
    // Only the outer group is switched off, two levels above the button. That must block both the
    // tap by path and the tap by position, so the count stays at 1.
    outer->interactable = false;
    engine.InjectTap("Scene/Dialog/Panel/Ok");
    Vec2 centre = ok->WorldPosition();
    engine.TapAt(centre);
    EXPECT_EQ(clicks, 1);
    outer->interactable = true;
    EXPECT_TRUE(engine.TapAt(centre));
    EXPECT_EQ(clicks, 2);
}

TEST(Button, CopiesCarryNoListenersAndABindReplacesTheLast) {
    Button b;
    int calls = 0;
    b.operation = "ClickClose";
    b.SetBoundListener([&] { calls += 1; });
    // The total is 10, not 11, because this bind drops the earlier listener instead of joining it.
    b.SetBoundListener([&] { calls += 10; });
    b.OnTap();
    EXPECT_EQ(calls, 10);
    auto copy = b.CloneComponent();
    auto* c = dynamic_cast<Button*>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->operation, "ClickClose");
    EXPECT_TRUE(c->onClick.Empty());
    b.interactable = false;
    b.OnTap();
    EXPECT_EQ(calls, 10);
}

TEST(GridLayout, PlacesActiveChildrenInRows) {
    Engine engine(1);
    Node* grid = engine.SceneRoot().CreateChild("Grid");
    grid->size = {400, 300};
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 20};
    layout->columns = 3;
    std::vector<Node*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(grid->CreateChild("C" + std::to_string(i)));
    kids[1]->SetActive(false);
    // The hidden child takes no slot, so the third child moves to the second column: 100 + 10 + 50
    // = 160. The fifth starts row two at y = 50 + 20 + 25 = 95.
    layout->Layout();
    // Local positions are to the child's centre pivot, from the grid's top left.
    EXPECT_EQ(kids[0]->localPosition, (Vec2{50, 25}));
    EXPECT_EQ(kids[2]->localPosition, (Vec2{160, 25}));
    EXPECT_EQ(kids[3]->localPosition, (Vec2{270, 25}));
    EXPECT_EQ(kids[4]->localPosition, (Vec2{50, 95}));
    EXPECT_EQ(kids[4]->size, (Vec2{100, 50}));
    // Shown again, it takes its place back on the next frame.
    kids[1]->SetActive(true);
    // No call to Layout here: the frame itself must lay the grid out again.
    engine.Step(1.f / 60.f);
    EXPECT_EQ(kids[1]->localPosition, (Vec2{160, 25}));

    layout->centerRows = true;
    layout->Layout();
    // Three cells and two gaps take 3 * 100 + 2 * 10 = 320, leaving a margin of 40 on each side,
    // so the first centre is at 90.
    EXPECT_FLOAT_EQ(kids[0]->localPosition.x, (400 - 320) / 2.f + 50);
    EXPECT_FLOAT_EQ(kids[3]->localPosition.x,
                    (400 - 320) / 2.f + 50);  // the short row starts with the others
    layout->centerLastRow = true;
    layout->Layout();
    EXPECT_FLOAT_EQ(kids[0]->localPosition.x, (400 - 320) / 2.f + 50);
    // The last row holds two cells, 210 wide, so its own margin is 95 and the centres fall at 145
    // and 255, while the full row stays at 90.
    EXPECT_FLOAT_EQ(kids[3]->localPosition.x, (400 - 210) / 2.f + 50);
    EXPECT_FLOAT_EQ(kids[4]->localPosition.x, (400 - 210) / 2.f + 160);
}

TEST(Image, FillAmountIsClampedAndNeverNaN) {
    Image image;
    const std::pair<float, float> cases[] = {
        {0.5f, 0.5f}, {-1.f, 0.f}, {2.f, 1.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    for (auto [in, out] : cases) {
        // The same image serves all rows. NaN comes right after a row that leaves 1, so the 0
        // expected for it cannot be a leftover value.
        image.SetFillAmount(in);
        EXPECT_EQ(image.FillAmount(), out) << in;
    }
}
