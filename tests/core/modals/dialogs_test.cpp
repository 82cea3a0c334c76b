// The foundation's dialogs as a player meets them: opened through the modal stack's openers, answered by taps
// where their buttons are drawn, closed by the back key, and laid out on every screen shape the game runs on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/locale/locale.h"
#include "core/locale/locale_monitor.h"
#include "core/locale/zr_lang_helper.h"
#include "core/modals/dialog_screen.h"
#include "core/modals/info_modal.h"

namespace {

constexpr glm::ivec2 kDesign{1140, 640};
// The shapes run from 4:3 (1024x768) to 20:9 (2400x1080).
constexpr glm::ivec2 kScreens[] = {{1140, 640}, {1920, 1080}, {2400, 1080}, {1024, 768}};

// Used in picture names and as the name of a test parameter, where googletest allows only letters,
// digits and underscores; "1140x640" fits.
std::string SizeName(glm::ivec2 s) {
    return std::to_string(s.x) + "x" + std::to_string(s.y);
}

// The openers share one signature so that the tables below can hold them as function pointers. The
// fourth text goes to the Positive button and the fifth to the Negative one, so here "Yes" is the
// negative answer.
void OpenSell(ModalMonitor& modals) {
    modals.OpenConfirmationModal(ConfirmationContext::SellItem, "Sell Producer",
                                 "Are you sure you want to sell Wheat Sprout?", "Cancel", "Yes");
}
// The other way round from selling: the action, "Update", is on the Positive button and "Later" on
// the Negative one.
void OpenUpdate(ModalMonitor& modals) {
    modals.OpenConfirmationModal(ConfirmationContext::AppUpdateAvailable, "Update Available",
                                 "New Version of Merge Vellamoor is Available. Please update the app", "Update",
                                 "Later");
}
// Opens a modal of its own, not the ConfirmationModal; its "Yes" raises the reset with level 1.
void OpenReset(ModalMonitor& modals) {
    modals.OpenGameResetModal(ConfirmationContext::ResetGame, "Game Reset", "Are you sure you want to reset your game?",
                              "Cancel", "Yes");
}
void OpenInfo(ModalMonitor& modals) {
    modals.OpenInfoModal(InfoContext::None, "Chests", "Tap a chest to open it. Some chests need time to unlock.",
                         "Got it");
}

// What the answers raised.
struct Heard {
    int sells = 0;
    std::vector<int> resets;
    // The lambdas capture this, so a Heard must stay where it was made. A reset raised without a
    // level is noted as -1, which keeps it apart from the expected 1.
    explicit Heard(EventMonitor& bus)
        : sell(bus.Listen(events::SellItem, [this] { ++sells; })),
          reset(bus.Listen(events::ResetGame, [this](const EventDataInt* d) { resets.push_back(d ? d->value : -1); })) {
    }
    // Declared after the counters and therefore destroyed before them, so no listener outlives
    // what it writes to.
    engine::Connection sell, reset;
};

// One row of the answer table: which dialog to open, which button to tap, and what that must raise
// or open in total.
struct Answer {
    const char* what;
    void (*open)(ModalMonitor&);
    const char* modal;
    // Path below the modal's root, as DialogScreen::Part takes it.
    const char* button;
    const char* label;  // what the tapped button shows
    int sells;
    std::vector<int> resets;
    // Links the device was asked to open.
    int links;
};

TEST(Dialogs, TheAnswerButtonsGiveWhatEachContextAsks) {
    // Selling and resetting act on the Negative button, updating on the Positive one. A swapped
    // pair of buttons would therefore fail in both rows of its dialog.
    const Answer answers[] = {
        {"sell confirmed", OpenSell, "ConfirmationModal", "Panel/Negative", "Yes", 1, {}, 0},
        {"sell cancelled", OpenSell, "ConfirmationModal", "Panel/Positive", "Cancel", 0, {}, 0},
        {"update taken", OpenUpdate, "ConfirmationModal", "Panel/Positive", "Update", 0, {}, 1},
        {"update put off", OpenUpdate, "ConfirmationModal", "Panel/Negative", "Later", 0, {}, 0},
        {"reset confirmed", OpenReset, "GameResetModal", "Panel/Negative", "Yes", 0, {1}, 0},
        {"reset cancelled", OpenReset, "GameResetModal", "Panel/Positive", "Cancel", 0, {}, 0},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.what);
        // A new game for each row, so that events, links and touches are counted from zero.
        DialogScreen screen(kDesign);
        // Made after the screen, whose world holds the bus, and gone before it.
        Heard heard(*EventMonitor::Instance());
        a.open(screen.Modals());
        // The showing animation has ended by now, so the tap aims at the place where the button
        // comes to rest.
        screen.Seconds(0.5);
        EXPECT_EQ(screen.Part(a.modal, std::string(a.button) + "/Label").Get<engine::Label>()->text, a.label);
        screen.Tap(a.modal, a.button);
        // If this tap were answered too, "sell confirmed" would count 2 sells and "reset
        // confirmed" would give {1, 1}.
        screen.Tap(a.modal, a.button);  // a second tap as the dialog goes answers nothing
        // Longer than the half second a dialog's background takes to fade, so a closed dialog has
        // left the stack.
        screen.Seconds(0.6);
        EXPECT_FALSE(screen.Modals().IsModalOpen()) << "every answer closes the dialog";
        EXPECT_EQ(heard.sells, a.sells);
        EXPECT_EQ(heard.resets, a.resets);
        EXPECT_EQ(screen.Game().Device().openedLinks.size(), static_cast<size_t>(a.links));
        EXPECT_EQ(screen.touchesBehind, 0);
    }
}

TEST(Dialogs, TheInfoDialogAnswersWithoutClosingAndItsCloseButtonClosesIt) {
    DialogScreen screen(kDesign);
    OpenInfo(screen.Modals());
    screen.Seconds(0.5);
    // The empty path gives the modal's root, where its InfoModal component sits.
    auto* info = screen.Part("InfoModal", "").Get<InfoModal>();
    EXPECT_EQ(info->imgActionBtn->sprite.Path(), theme::sprites::kButtonGreen);
    screen.Tap("InfoModal", "Panel/Action");
    screen.Seconds(0.6);
    // Waiting as long as a hide takes proves that the dialog stays, not that it is still on its
    // way out.
    EXPECT_TRUE(screen.Modals().IsModalOpenByName("InfoModal"));
    screen.Tap("InfoModal", "Panel/Close");
    screen.Seconds(0.6);
    EXPECT_FALSE(screen.Modals().IsModalOpen());
}

TEST(Dialogs, TheBackKeyClosesTheTopDialogFirst) {
    DialogScreen screen(kDesign);
    // Opened first, so the sell dialog lies above it and must be the one the first back key takes.
    OpenInfo(screen.Modals());
    OpenSell(screen.Modals());
    screen.Seconds(0.5);
    screen.Game().Back();
    screen.Seconds(0.6);
    EXPECT_TRUE(screen.Modals().IsModalOpenByName("InfoModal"));
    EXPECT_FALSE(screen.Modals().IsModalOpenByName("ConfirmationModal"));
    screen.Game().Back();
    screen.Seconds(0.6);
    EXPECT_FALSE(screen.Modals().IsModalOpen());
}

TEST(Dialogs, ABlockingDialogTakesEveryTouchAndTheToastNone) {
    DialogScreen screen(kDesign);
    OpenSell(screen.Modals());
    screen.Seconds(0.5);
    // A point near the lower left corner, outside the panel. The field's button fills the canvas
    // behind it and would count the touch if the dark layer let it through.
    screen.Game().Tap({20, 20});
    EXPECT_EQ(screen.touchesBehind, 0) << "the dark layer takes a touch beside the panel";
    EXPECT_TRUE(screen.Modals().IsModalOpen()) << "and a touch there does not close the dialog";
    // The dialog must be gone before the toast is tried, or its dark layer would take the touch
    // meant to pass.
    screen.Modals().CloseTopModal();
    screen.Seconds(0.6);

    screen.Modals().OpenFloatMessage("Not enough space, consider selling or collecting items!", 2.0f);
    screen.Seconds(1.0);
    screen.Game().Tap(screen.OnScreen(screen.Part("FloatMessage", "Container/Fit/Pill")).Center());
    EXPECT_EQ(screen.touchesBehind, 1) << "a touch on the toast reaches what is under it";
    screen.Game().Back();
    // With the 1.0 s above, the toast is now about 2.8 s old, just short of its end at 3 s; the
    // 0.2 s below carry it over.
    screen.Seconds(1.8);
    EXPECT_TRUE(screen.Modals().IsModalOpenByName("FloatMessage")) << "the back key leaves a toast alone";
    screen.Seconds(0.2);
    EXPECT_FALSE(screen.Modals().IsModalOpen()) << "a toast of 2 s goes 3 s after it opened";
}

// Every fixed label of the templates has a row in the shipped locale table (whose rows the locale tests check for
// all nine languages).
TEST(Dialogs, EveryFixedLabelIsInTheLocaleTable) {
    DialogScreen screen(kDesign);
    std::vector<Locale*> fixed;
    for (const char* name : {"FloatMessage", "ConfirmationModal", "GameResetModal", "InfoModal"})
        screen.Modals().GetModal(name)->GetAllInChildren(fixed, true);
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(fixed.empty());
    // A lookup that finds nothing returns the tag itself, so a different text proves the row
    // exists. The check thus relies on no tag being equal to its own text in the current language.
    for (const Locale* label : fixed)
        EXPECT_NE(LocaleMonitor::Instance()->GetLocaleString(label->GetLocaleTag()), label->GetLocaleTag());
}

// The parameter is the screen size in pixels.
class DialogsOnScreen : public ::testing::TestWithParam<glm::ivec2> {};

// Whether a part lies wholly on the screen.
::testing::AssertionResult OnTheScreen(const engine::RectArea& r, glm::ivec2 screen, const char* what) {
    // Half a pixel of room for rounding: on a screen 1140 wide, a right edge at 1140.4 passes and
    // one at 1140.6 fails.
    constexpr float kSlack = 0.5f;
    if (r.min.x >= -kSlack && r.min.y >= -kSlack && r.Max().x <= screen.x + kSlack && r.Max().y <= screen.y + kSlack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " runs off the screen: (" << r.min.x << ", " << r.min.y << ") to ("
                                         << r.Max().x << ", " << r.Max().y << ")";
}

// Every text of an open modal fits its box at the size it is drawn.
void ExpectTextsFit(engine::Object& modal, const char* what) {
    std::vector<engine::Label*> labels;
    modal.GetAllInChildren(labels);
    for (engine::Label* label : labels) {
        // The scale over all parents, so the text is laid out at the size it has on the screen and
        // not at the design size.
        const float pixelsPerUnit = label->transform().LossyScale().x;
        EXPECT_TRUE(label->Layout(pixelsPerUnit).fits) << what << ": \"" << label->text << "\" is cut";
    }
}

TEST_P(DialogsOnScreen, EveryDialogStandsWhollyOnTheScreen) {
    const glm::ivec2 size = GetParam();
    DialogScreen screen(size);
    // Pixels per canvas unit on this screen. The touch size is a design measure, so heights in
    // pixels are divided by this first: at a scale of 1.5, a button 96 pixels high counts as 64.
    const float designScale = engine::Canvas::ScaleFor(size);
    struct Case {
        const char* shot;
        void (*open)(ModalMonitor&);
        const char* modal;
        // From left to right; the check that the buttons stand apart depends on this order.
        std::vector<const char*> buttons;
    };
    const Case cases[] = {
        {"sell", OpenSell, "ConfirmationModal", {"Panel/Negative", "Panel/Positive"}},
        {"update", OpenUpdate, "ConfirmationModal", {"Panel/Negative", "Panel/Positive"}},
        {"reset", OpenReset, "GameResetModal", {"Panel/Negative", "Panel/Positive"}},
        {"info", OpenInfo, "InfoModal", {"Panel/Close", "Panel/Action"}},
    };
    // All dialogs share one screen, so each is closed and given time to hide before the next one
    // opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        c.open(screen.Modals());
        screen.Seconds(0.6);
        const engine::RectArea dim = screen.OnScreen(screen.Part(c.modal, "Dim"));
        // The layer may reach beyond the edges, so these are bounds and not equalities.
        EXPECT_LE(dim.min.x, 0.0f);
        EXPECT_GE(dim.Max().x, size.x) << "the dark layer covers the screen";
        EXPECT_GE(dim.Max().y, size.y);
        EXPECT_TRUE(OnTheScreen(screen.OnScreen(screen.Part(c.modal, "Panel")), size, "the panel"));
        EXPECT_TRUE(OnTheScreen(screen.OnScreen(screen.Part(c.modal, "Panel/Ribbon")), size, "the ribbon"));
        const engine::RectArea left = screen.OnScreen(screen.Part(c.modal, c.buttons[0]));
        const engine::RectArea right = screen.OnScreen(screen.Part(c.modal, c.buttons[1]));
        EXPECT_LT(left.Max().x, right.min.x) << "the buttons stand apart";
        EXPECT_GE(left.size.y / designScale, theme::kMinTouch);
        ExpectTextsFit(screen.Part(c.modal, ""), c.shot);
        // The result is ignored on purpose: without a drawing context no picture is written, and
        // the layout checks still count.
        screen.Shot(std::string(c.shot) + "_" + SizeName(size));
        screen.Modals().CloseTopModal();
        screen.Seconds(0.6);
    }

    // The longest toast the game shows, and a short one in the same pill, which fits itself to the text.
    for (const char* toast : {"Not enough space, consider selling or collecting items!", "Undo Failed"}) {
        SCOPED_TRACE(toast);
        screen.Modals().OpenFloatMessage(toast, 2.0f);
        // The rise is over and the wait has begun, so the pill is measured at rest. The second
        // toast is opened while the first still shows, and replaces its text.
        screen.Seconds(1.0);
        const engine::RectArea pill = screen.OnScreen(screen.Part("FloatMessage", "Container/Fit/Pill"));
        EXPECT_TRUE(OnTheScreen(pill, size, "the toast"));
        // The origin is at the lower left, so a larger y is higher up: on a screen 640 high the
        // pill's lower edge must lie above 384.
        EXPECT_GT(pill.min.y, size.y * 0.6f) << "the toast stands near the top";
        ExpectTextsFit(screen.Part("FloatMessage", ""), "toast");
        // Only the short toast begins with U; the two need different picture names or one would
        // overwrite the other.
        screen.Shot(std::string(toast[0] == 'U' ? "toast_short_" : "toast_") + SizeName(size));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogsOnScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return SizeName(info.param); });

// One language: the code to switch to, the language its script must be recognised as, and the
// texts to show.
struct Script {
    const char* code;
    Lang lang;
    const char* title;
    const char* message;
    const char* action;
};

// A suite of its own, so that it can be instantiated with its own sizes without running the tests
// of DialogsOnScreen again.
class ScriptsOnScreen : public DialogsOnScreen {};

TEST_P(ScriptsOnScreen, ADialogReadsInArabicBengaliAndHindi) {
    const Script scripts[] = {
        {"ar", Lang::Arabic, "معلومات", "اجمع العناصر المتشابهة لتصنع عنصرًا أفضل.", "حسنًا"},
        {"bn", Lang::Bengali, "তথ্য", "একই রকম জিনিস মিলিয়ে আরও ভালো জিনিস তৈরি করুন।", "ঠিক আছে"},
        {"hi", Lang::Hindi, "जानकारी", "बेहतर चीज़ बनाने के लिए एक जैसी चीज़ें मिलाएँ।", "ठीक है"},
    };
    const glm::ivec2 size = GetParam();
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.code);
        DialogScreen screen(size);
        // Switched before the dialog opens, so its fixed labels are in the new language when they
        // first show.
        LocaleMonitor::Instance()->UpdateCurrLang(s.code);
        screen.Modals().OpenInfoModal(InfoContext::None, s.title, s.message, s.action);
        screen.Seconds(0.6);
        // The close label is not among the texts passed to the opener. It comes from the locale
        // table, so its script shows whether the switch reached the dialog's own labels.
        const std::string close = screen.Part("InfoModal", "Panel/Close/Label").Get<engine::Label>()->text;
        EXPECT_EQ(ZrLangHelper::GetFirstLang(close), s.lang) << "the close button is in the language: " << close;
        ExpectTextsFit(screen.Part("InfoModal", ""), s.code);
        screen.Shot(std::string("info_") + s.code + "_" + SizeName(size));
    }
}

// 1920x1080 is left out; it has nearly the same shape as 1140x640 (1.778 against 1.781).
INSTANTIATE_TEST_SUITE_P(Screens, ScriptsOnScreen,
                         ::testing::Values(glm::ivec2{1140, 640}, glm::ivec2{1024, 768}, glm::ivec2{2400, 1080}),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
