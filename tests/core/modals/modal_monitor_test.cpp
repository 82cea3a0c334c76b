/*
 * Drives the modal stack on the simulated clock and checks its order, its events and its
 * animations at chosen moments. The stage opens modals by template name, and a closed modal stays
 * in the stack until its hide has run, so the waits between the steps are part of each check.
 * Instances are kept and used again within a scene, which is why references to a modal stay good
 * over several openings. A scene change or a restart ends that.
 */
#include "core/modals/modal_monitor.h"

#include <gtest/gtest.h>

#include "core/modals/modal_stage.h"

namespace {

using Heard = std::vector<std::string>;

// The order matters: the stage is built on the run, and the reference is taken from the stage. It
// belongs to the current world, so a test that restarts must ask the stage for the monitor again.
struct ModalStack : ::testing::Test {
    CoreRun run;
    ModalStage stage{run};
    ModalMonitor& modals = stage.Modals();
};

TEST_F(ModalStack, TheLastOpenedIsOnTopAndAllClosedComesWhenTheLastHideEnds) {
    BaseModal& a = stage.Open("A");
    BaseModal& b = stage.Open("B");
    EXPECT_TRUE(modals.IsTopModal(b));
    EXPECT_EQ(a.object().Name(), "A(Clone)");
    EXPECT_EQ(a.object().Parent()->Tag(), "ModalLayer");

    modals.CloseModal(b);
    EXPECT_TRUE(modals.IsTopModal(b)) << "a hiding modal is still open";
    // B has finished hiding after 0.4 s; A, closed below, gets 0.6 s because its dark background
    // fades for half a second.
    stage.Seconds(0.4);
    EXPECT_TRUE(modals.IsTopModal(a));
    EXPECT_FALSE(b.object().ActiveSelf());
    // The hidden instance leaves the modal layer but is not destroyed, so that it can be opened
    // again.
    EXPECT_EQ(b.object().Parent(), nullptr);

    modals.CloseTopModal();
    EXPECT_TRUE(modals.IsModalOpen());
    stage.Seconds(0.6);
    EXPECT_FALSE(modals.IsModalOpen());
    // "all-closed" comes once, after A; the end of B's hide raises nothing because A was still
    // open.
    EXPECT_EQ(stage.heard, (Heard{"open", "close-bulletin", "open", "close-bulletin", "all-closed"}));
}

TEST_F(ModalStack, ABlockingModalBlocksUntilItsHideHasFinished) {
    // Does not block, so after A has gone a modal is still open while none blocks.
    stage.Open("Light");
    EXPECT_FALSE(modals.IsBlockingModalOpen());
    BaseModal& a = stage.Open("A");
    modals.CloseModal(a);
    // Just before the end of the half-second hide; the next step, to 0.55 s, lies just after it.
    stage.Seconds(0.45);
    EXPECT_TRUE(modals.IsBlockingModalOpen());
    stage.Seconds(0.1);
    EXPECT_FALSE(modals.IsBlockingModalOpen());
    EXPECT_TRUE(modals.IsModalOpen());
}

TEST_F(ModalStack, OpeningAnOpenModalAgainMovesItToTheTopUnderOneNewKey) {
    BaseModal& a = stage.Open("A");
    // Keys grow with each opening, so a larger one later means that A was put on top anew.
    const int first = modals.GetModalIndex(a);
    stage.Open("B");
    stage.Open("A");
    EXPECT_TRUE(modals.IsTopModal(a));
    EXPECT_GT(modals.GetModalIndex(a), first);
    // One close is enough: had the entry under the old key stayed, A would still count as open
    // below.
    modals.CloseModal(a);
    stage.Seconds(0.6);
    EXPECT_TRUE(modals.IsModalOpenByName("B"));
    EXPECT_FALSE(modals.IsModalOpenByName("A"));
}

TEST_F(ModalStack, AModalOpenedAgainWhileItHidesStaysOpen) {
    BaseModal& a = stage.Open("A");
    modals.CloseModal(a);
    stage.Seconds(0.2);
    stage.Open("A");
    // Far longer than what was left of the hide, so an end of the hide that was not cancelled
    // would have closed A by now.
    stage.Seconds(1.0);
    EXPECT_TRUE(modals.IsModalOpenByName("A"));
    EXPECT_TRUE(a.object().ActiveInHierarchy());
}

TEST_F(ModalStack, TheBackKeyClosesOnlyTheTopModalThatIsNotStubborn) {
    stage.Open("A");
    stage.Open("B");
    stage.Back();
    stage.Seconds(0.6);
    EXPECT_TRUE(modals.IsModalOpenByName("A"));
    EXPECT_FALSE(modals.IsModalOpenByName("B"));
    stage.Back();
    stage.Seconds(0.6);
    EXPECT_FALSE(modals.IsModalOpen());

    stage.Open("A");
    BaseModal& stubborn = stage.Open("Stubborn");
    // The back key stops at the top modal: Stubborn refuses it, and it is not passed down to A.
    stage.Back();
    stage.Seconds(0.6);
    EXPECT_TRUE(modals.IsModalOpenByName("A")) << "no modal below a stubborn one closes";
    EXPECT_TRUE(modals.IsTopModal(stubborn));

    modals.CloseModal(stubborn);
    // Opened while Stubborn is still hiding; the toast is now on top, and A remains below it.
    modals.OpenFloatMessage("Not enough space, consider selling or collecting items!", 2.0f);
    stage.Back();
    stage.Seconds(0.6);
    EXPECT_TRUE(modals.IsModalOpenByName("A")) << "while a toast is on top the back key closes nothing";
}

TEST_F(ModalStack, AToastClosesNoBulletinAndGoesAtOnceAfterItsRiseAndWait) {
    modals.OpenFloatMessage("Undo Failed", 2.0f);
    // The modals above raised "close-bulletin" with every opening; a toast raises only "open".
    EXPECT_EQ(stage.heard, (Heard{"open"}));
    // The toast rises for 1 s and waits for the 2 s given, so it ends at 3 s. It is still there at
    // 2.95 s and gone at 3.05 s, which leaves no time for a hide animation.
    stage.Seconds(2.95);
    EXPECT_TRUE(modals.IsModalOpenByName("FloatMessage"));
    stage.Seconds(0.1);
    EXPECT_FALSE(modals.IsModalOpen());

    modals.OpenFloatMessage("first", 2.0f);
    stage.Seconds(2.0);
    modals.OpenFloatMessage("second", 2.0f);
    // Now 4 s after the first toast but only 2 s after the second; the first one's timer would
    // have closed it at 3 s.
    stage.Seconds(2.0);
    EXPECT_TRUE(modals.IsModalOpenByName("FloatMessage")) << "a new toast starts over";
    auto* toast = modals.GetModal("FloatMessage")->Get<FloatMessageModal>();
    EXPECT_EQ(toast->message->text, "second");
}

TEST_F(ModalStack, ASceneChangeForgetsAndDestroysEveryModal) {
    // Handles turn false once their object is destroyed, so they can be tested after the scene
    // change, where plain references could not.
    engine::Handle<engine::Object> a = &stage.Open("A").object();
    engine::Handle<engine::Object> b = &stage.Open("B").object();
    // Once hidden, B no longer hangs below the modal layer, so it does not simply go with the
    // layer and has to be destroyed separately.
    modals.CloseModal(*b->Get<BaseModal>());
    stage.Seconds(0.6);
    run.world().LoadScene(ModalStage::kOther);
    run.Frames(2);
    EXPECT_FALSE(modals.IsModalOpen());
    EXPECT_FALSE(a);
    EXPECT_FALSE(b) << "a hidden cached instance goes too";
    BaseModal& again = stage.Open("A");
    EXPECT_TRUE(modals.IsTopModal(again));
}

TEST_F(ModalStack, AMissingTemplateOrModalLayerShowsNothing) {
    EXPECT_EQ(modals.GetModal("NoSuchModal"), nullptr);
    // The opener finds no template for its modal here and must leave the stack empty without
    // failing.
    modals.OpenInfoModal(InfoContext::None, "t", "m", "OK");
    EXPECT_FALSE(modals.IsModalOpen());

    // A scene without a modal layer: the template of A is known, but there is no place to show it.
    run.world().RegisterScene("Bare", [](engine::World&) {});
    run.world().LoadSceneNow("Bare");
    stage.Open("A");
    EXPECT_FALSE(modals.IsModalOpen());
}

TEST_F(ModalStack, WithoutTheNetworkActionsAreRefusedWithAToast) {
    // True means that the toast was shown and the caller must not go on; false lets the action
    // through. The argument says whether the action needs the router link.
    EXPECT_FALSE(modals.CanShowNetworkError(false));
    EXPECT_FALSE(modals.IsModalOpen());
    EXPECT_TRUE(modals.CanShowNetworkError(true)) << "the router link has not been joined";
    EXPECT_TRUE(modals.IsModalOpenByName("FloatMessage"));
    run.device.reachable = false;
    run.settings.routerHost = "router.example";
    // The restart makes a new world, so the monitor is asked for through the stage from here on.
    stage.Restart();
    EXPECT_TRUE(stage.Modals().CanShowNetworkError(false));
    EXPECT_TRUE(stage.Modals().IsModalOpenByName("FloatMessage"));
}

TEST_F(ModalStack, ConfirmationAnswersActByTheirContext) {
    int sold = 0;
    std::vector<std::string> resets;
    EventMonitor& bus = *EventMonitor::Instance();
    engine::Connection a = bus.Listen(events::SellItem, [&] { ++sold; });
    engine::Connection b = bus.Listen(events::ResetGame, [&](const EventDataInt* level) {
        resets.push_back(level ? std::to_string(level->value) : "none");
    });

    modals.OpenConfirmationModal(ConfirmationContext::SellItem, "Sell Producer", "Are you sure you want to sell Cow?",
                                 "Cancel", "Yes");
    // The same instance serves every later opening, so this pointer is used throughout the test.
    auto* confirm = modals.GetModal("ConfirmationModal")->Get<ConfirmationModal>();
    EXPECT_EQ(confirm->txtMessage->text, "Are you sure you want to sell Cow?");
    // True stands for the positive button, which reads "Cancel" here, so nothing is sold.
    confirm->OnResponse(true);
    stage.Seconds(0.6);
    EXPECT_EQ(sold, 0);
    EXPECT_FALSE(modals.IsModalOpen());

    modals.OpenConfirmationModal(ConfirmationContext::SellItem, "Sell Producer", "?", "Cancel", "Yes");
    confirm->OnResponse(false);
    // Checked without any wait: the answer raises its event at once, not at the end of the hide.
    EXPECT_EQ(sold, 1);

    modals.OpenConfirmationModal(ConfirmationContext::ResetGame, "Game Reset", "?", "Cancel", "Yes");
    confirm->OnResponse(false);
    modals.OpenGameResetModal(ConfirmationContext::ResetGame, "Game Reset", "Are you sure you want to reset your game?",
                              "Cancel", "Yes");
    // Same context and same answer as just before, but this modal sends level 1 where the
    // confirmation sends none, giving "none" and then "1".
    modals.GetModal("GameResetModal")->Get<GameResetModal>()->OnResponse(false);
    EXPECT_EQ(resets, (std::vector<std::string>{"none", "1"}));

    modals.OpenConfirmationModal(ConfirmationContext::AppUpdateAvailable, "Update Available", "?", "Update", "Later");
    // Here the positive button is the action and opens the store page of the device's own app
    // identifier.
    confirm->OnResponse(true);
    EXPECT_EQ(run.device.openedLinks, (std::vector<std::string>{"market://details?id=" + run.device.appIdentifier}));
}

TEST_F(ModalStack, ShowingDimsInAndPunchesAndHidingFadesOut) {
    BaseModal& a = stage.Open("A");
    // Nothing has been dimmed yet at the moment of opening; 0.4 s later the background stands at
    // its full 0.5.
    EXPECT_EQ(a.darkBackground->Color().a, 0.0f);
    stage.Seconds(0.1);
    EXPECT_NE(a.container->LocalScale(), glm::vec3(1.0f)) << "the panel is punched";
    stage.Seconds(0.3);
    EXPECT_FLOAT_EQ(a.darkBackground->Color().a, 0.5f);
    EXPECT_EQ(a.container->LocalScale(), glm::vec3(1.0f));

    modals.CloseModal(a);
    // The panel's group has faded out by now, while the background still has 0.1 s to go.
    stage.Seconds(0.4);
    EXPECT_FLOAT_EQ(a.canvasGroup->alpha, 0.0f);
    EXPECT_GT(a.darkBackground->Color().a, 0.0f) << "the background fades for half a second";

    stage.Open("A");  // again while it hides: it comes back whole
    stage.Seconds(1.0);
    EXPECT_TRUE(modals.IsModalOpenByName("A"));
    EXPECT_FLOAT_EQ(a.canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(a.darkBackground->Color().a, 0.5f);
    EXPECT_EQ(a.container->LocalScale(), glm::vec3(1.0f));
}

TEST_F(ModalStack, AModalOpenedAgainWhileItsPanelIsPunchedComesBackToItsOwnSize) {
    BaseModal& a = stage.Open("A");
    // Each opening falls into the punch of the one before. If a punch took the current scale as
    // its rest size, the panel would end at a wrong size.
    for (double at : {0.05, 0.1, 0.05}) {
        stage.Seconds(at);
        // Makes sure the panel really is off its own size at each new opening; otherwise the test
        // would prove nothing.
        ASSERT_NE(a.container->LocalScale(), glm::vec3(1.0f));
        stage.Open("A");
    }
    stage.Seconds(1.0);
    EXPECT_EQ(a.container->LocalScale(), glm::vec3(1.0f));
}

TEST_F(ModalStack, AToastRisesAndGrowsIntoView) {
    modals.OpenFloatMessage("Item Not Present", 2.0f);
    auto* toast = modals.GetModal("FloatMessage")->Get<FloatMessageModal>();
    // The toast starts 75 units below its resting height of 175 and at about half its size.
    EXPECT_EQ(toast->container->LocalPosition(), glm::vec3(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(toast->container->LocalScale(), glm::vec3(0.5f, 0.55f, 1.0f));
    // Just past the rise of 1 s, so height and scale must have reached their ends.
    stage.Seconds(1.1);
    EXPECT_FLOAT_EQ(toast->container->LocalPosition().y, 175.0f);
    EXPECT_EQ(toast->container->LocalScale(), glm::vec3(1.0f));
}

}  // namespace
