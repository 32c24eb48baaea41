/*
 * Drives the profile and subscribe dialogs the way a player would, by typing, tapping named nodes
 * and letting frames pass, then compares the live user data, the widgets and the message box with
 * what is expected. Each test builds its own DialogWorld and goes on only once the home screen is
 * reached. User data is written before a dialog is opened, and frames are stepped after an action
 * before its result is read. The helpers close old dialogs, read the current message and confirm
 * it, so that one round does not leak into the next.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/AvatarConfigs.h"
#include "data/GameDataManager.h"
#include "data/UserDatas.h"
#include "flow/GameManager.h"
#include "flow/MessageBox.h"
#include "platform/PictureDownloader.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "screens/profile/ProfileDialogs.h"
#include "screens/profile/SubscribeDialog.h"
#include "services/localization/LanguageManager.h"
#include "support/DialogWorld.h"

using namespace pantrova;

namespace {

// Hands out a reference, so an assignment in a test changes the live user data and a later read
// sees what a dialog has written there.
UserInfo& Info() {
    return UserDatas::Instance()->info;
}

// Gives "" when there is no box, when it is hidden or when it has no text widget. A missing
// message therefore fails a comparison with an expected text instead of crashing.
std::string MessageText() {
    auto* box = MessageBox::Instance();
    return box && box->IsShown() && box->txtContent ? box->txtContent->text : "";
}

// Confirms only a box that is shown, but steps the 30 frames in either case, so callers can go on
// the same way.
void AnswerMessage(test::DialogWorld& w) {
    if (auto* box = MessageBox::Instance(); box && box->IsShown()) box->OnClickOk();
    w.engine.StepFrames(30);
}

// Closes whatever is open and lets 30 frames pass before showing the dialog again. Callers take
// the returned pointer anew instead of relying on one from before the close.
ProfileDialogs* OpenProfile(test::DialogWorld& w) {
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(30);
    return w.Show<ProfileDialogs>(ProfileDialogs::kPath);
}

}  // namespace

TEST(Profile, TheNicknameIsTrimmedAndANameOfOnlySpacesIsRefused) {
    test::DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    Info().nickname = "Chef";
    ProfileDialogs* profile = OpenProfile(w);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->inputNickname->GetText(), "Chef");

    struct Case {
        const char* typed;
        const char* stored;
        bool refused;
    };
    // The cases run in order and build on each other: the second one stores "Bo Li", which is why
    // both refused names expect it to be still there. \xC2\xA0 is a no-break space in UTF-8. The
    // literal is split after it because B is a hex digit and would otherwise be read as part of
    // the escape.
    for (const Case& c : {Case{"  Anna  ", "Anna", false},
                          Case{"\xC2\xA0"
                               "Bo Li\t",
                               "Bo Li", false},
                          Case{"   ", "Bo Li", true}, Case{"", "Bo Li", true}}) {
        SCOPED_TRACE(c.typed);
        // An accepted name has closed the dialog, so each case starts from a newly opened one.
        profile = OpenProfile(w);
        profile->inputNickname->SetText(c.typed);
        ASSERT_TRUE(w.Tap(profile, "Panel/Ok"));
        w.engine.StepFrames(30);
        EXPECT_EQ(Info().nickname, c.stored);
        // A refused name keeps the dialog open for another try.
        EXPECT_EQ(GameManager::Instance()->IsDialog<ProfileDialogs>(), c.refused);
    }
}

TEST(Profile, TabsChooseAnAvatarAndAFrameWithoutDuplicatingItems) {
    test::DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto configs = AvatarConfigs::Instance();
    // The test picks avatars[2] and frames[1] further down, so it needs at least three avatars and
    // two frames; stopping here keeps those indexes in range.
    ASSERT_TRUE(configs && configs->avatars.size() > 2 && configs->frames.size() > 1);
    ProfileDialogs* profile = OpenProfile(w);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->tabBase->tabCurrentIndex, 0);
    Node* avatarGrid = profile->node().Find("Panel/Tabs/Avatars/Grid");
    Node* frameGrid = profile->node().Find("Panel/Tabs/Frames/Grid");
    EXPECT_EQ(avatarGrid->ChildCount(), configs->avatars.size());

    const AvatarConfig& third = configs->avatars[2];
    ASSERT_TRUE(w.Tap(profile, "Panel/Tabs/Avatars/Grid/Avatar" + third.id));
    w.engine.StepFrames(2);
    EXPECT_EQ(Info().avatar, third.id);
    EXPECT_EQ(profile->infoView->imgAvatar->picture, third.spr);

    // The selected tab tapped again changes nothing; the other one shows the frames.
    ASSERT_TRUE(w.Tap(profile, "Panel/Tabs/Bar/TabAvatar"));
    w.engine.StepFrames(2);
    EXPECT_EQ(profile->tabBase->tabCurrentIndex, 0);
    ASSERT_TRUE(w.Tap(profile, "Panel/Tabs/Bar/TabFrame"));
    w.engine.StepFrames(2);
    EXPECT_EQ(profile->tabBase->tabCurrentIndex, 1);
    const FrameAvatarConfig& frame = configs->frames[1];
    ASSERT_TRUE(w.Tap(profile, "Panel/Tabs/Frames/Grid/Frame" + std::to_string(frame.id)));
    w.engine.StepFrames(2);
    // The config keeps the frame id as a number while the user data holds it as text, hence the
    // conversion here and in the node name above.
    EXPECT_EQ(Info().frame, std::to_string(frame.id));
    EXPECT_EQ(profile->imgFrame->picture, frame.spr);

    // Back and forth: the pages are rebuilt, never doubled (the old items go at the frame's end).
    ASSERT_TRUE(w.Tap(profile, "Panel/Tabs/Bar/TabAvatar"));
    w.engine.StepFrames(2);
    ASSERT_TRUE(w.Tap(profile, "Panel/Tabs/Bar/TabFrame"));
    w.engine.StepFrames(2);
    ASSERT_TRUE(w.Tap(profile, "Panel/Tabs/Bar/TabAvatar"));
    w.engine.StepFrames(2);
    size_t live = 0;
    // Counts by the destroyed flag, not by ChildCount, so an item that is only waiting for its
    // removal does not pass for a duplicate.
    for (auto& child : avatarGrid->Children()) live += child->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(live, configs->avatars.size());
    live = 0;
    for (auto& child : frameGrid->Children()) live += child->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(live, configs->frames.size());
    // Rebuilding the avatar page must not undo the choice made before the tabs were switched.
    EXPECT_EQ(profile->infoView->imgAvatar->picture, third.spr);
}

TEST(Profile, AStoredPictureAddressShowsTheLocalPictureOrKeepsTheAvatar) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    fs::path dir = fs::temp_directory_path() / ("pantrova-avatar-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path png = dir / "me.png";
    {
        // The inner block closes the stream, so the bytes are on disk before the dialog looks for
        // them. The content is the eight-byte PNG signature and 32 zero bytes, not a complete
        // picture.
        std::ofstream out(png, std::ios::binary);
        out << "\x89PNG\r\n\x1a\n" << std::string(32, '\0');
    }
    fs::path fake = dir / "fake.png";
    {
        // Named .png but holding plain text, so the case fails if the extension alone is enough to
        // accept a file.
        std::ofstream out(fake, std::ios::binary);
        out << "not a picture";
    }
    test::DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    struct Case {
        std::string stored;
        bool shown;
    };
    for (const Case& c :
         {Case{"file://" + png.string(), true}, Case{png.string(), true}, Case{fake.string(), false},
          Case{"https://example.com/me.png", false}, Case{(dir / "missing.png").string(), false}}) {
        SCOPED_TRACE(c.stored);
        Info().avatar = c.stored;
        ProfileDialogs* profile = OpenProfile(w);
        ASSERT_NE(profile, nullptr);
        std::string before = "Art/Emoji/1f468-200d-1f373";
        // Puts a known picture in by hand before closing. After the reopening, a refused address
        // shows as this value still standing and an accepted one as its replacement.
        profile->infoView->imgAvatar->picture = before;
        profile->OnCloseDialog();
        w.engine.StepFrames(30);
        profile = OpenProfile(w);
        w.engine.StepFrames(3);
        const std::string& shown = profile->infoView->imgAvatar->picture;
        if (c.shown) {
            // rfind with position 0 looks only at the start of the string, so a result of 0 means
            // that the picture name begins with the folder.
            EXPECT_EQ(shown.rfind(LocalPictureDownloader::kFolder, 0), 0u) << shown;
            // The name must also lead back to me.png itself, not just to something under that
            // folder.
            EXPECT_EQ(w.resources.Resolve(shown, {".png"}), fs::path(png));
        } else {
            EXPECT_EQ(shown, before);
        }
    }
    fs::remove_all(dir);
}

TEST(Subscribe, TheAddressIsCheckedAndTheDiamondsArePaidOnceEver) {
    test::DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    // Every round opens the dialog through this, with earlier dialogs closed first.
    auto open = [&] {
        GameManager::Instance()->CloseAllDialog();
        w.engine.StepFrames(30);
        return w.Show<SubscribeDialog>(SubscribeDialog::kPath);
    };
    // Looks the text up by key at the time of the check, so the expectations hold in whichever
    // language is active.
    auto text = [](const char* key) { return LanguageManager::Instance()->GetString(key); };
    SubscribeDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->txtContent->text.find("Pantrova"), std::string::npos);
    // The starting balance; later checks compare with it, so the test does not depend on how many
    // diamonds a new player has.
    int64_t diamonds = w.Balance(BoosterType::DIAMOND);

    // Without the policy every address is refused.
    dialog->inputEmail->SetText("cook@example.com");
    ASSERT_TRUE(w.Tap(dialog, "Panel/Subscribe"));
    w.engine.StepFrames(20);
    // The address typed is a valid one, so only the missing policy consent can be the cause of
    // this refusal.
    EXPECT_EQ(MessageText(), text("UI_bindemail_tip1_text"));
    AnswerMessage(w);
    ASSERT_TRUE(w.Tap(dialog, "Panel/Policy/Switch"));
    EXPECT_TRUE(dialog->onPolicy);
    // Each address breaks one thing: no @, no dot after the @, nothing before the @, nothing
    // between the @ and the dot, a space inside.
    for (const char* bad :
         {"cook.example.com", "cook@example", "@example.com", "cook@.com", "co ok@example.com"}) {
        SCOPED_TRACE(bad);
        dialog->inputEmail->SetText(bad);
        ASSERT_TRUE(w.Tap(dialog, "Panel/Subscribe"));
        w.engine.StepFrames(20);
        EXPECT_EQ(MessageText(), text("UI_bindemail_tip2_text"));
        AnswerMessage(w);
    }
    EXPECT_EQ(Info().email, "");
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds);

    // Spaces around the address are trimmed off, unlike the inner space refused above.
    dialog->inputEmail->SetText(" cook@example.com ");
    ASSERT_TRUE(w.Tap(dialog, "Panel/Subscribe"));
    w.engine.StepFrames(30);
    EXPECT_EQ(Info().email, "cook@example.com");
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds + 5);
    EXPECT_EQ(MessageText(), text("UI_bindemail_tip3_text"));
    AnswerMessage(w);
    EXPECT_FALSE(GameManager::Instance()->IsDialog<SubscribeDialog>());

    // Binding again, the same address or another, pays nothing more.
    for (const char* again : {"cook@example.com", "chef@example.org"}) {
        dialog = open();
        // The switch is tapped only when the consent is off, since a tap on one already on would
        // turn it off again.
        ASSERT_TRUE(dialog->onPolicy || w.Tap(dialog, "Panel/Policy/Switch"));
        dialog->inputEmail->SetText(again);
        ASSERT_TRUE(w.Tap(dialog, "Panel/Subscribe"));
        w.engine.StepFrames(30);
        // A later binding still replaces the stored address; only the reward is held back, and the
        // message differs from the first one.
        EXPECT_EQ(Info().email, again);
        EXPECT_EQ(MessageText(), text("UI_bindemail_tip4_text"));
        AnswerMessage(w);
    }
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds + 5);
}
