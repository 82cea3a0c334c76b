// The tutorial as a new player meets it: the finger and its masks, the store and truck steps, the camera's
// return, the install steps of each new level, the hints, and the opening led by the finger alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "board/building_item.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/theme/theme.h"
#include "core/ui/button_scale.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/collider2d.h"
#include "engine/ui/event_system.h"
#include "support/log_capture.h"
#include "support/past_tutorial.h"
#include "support/screen_shots.h"
#include "town/factory/factory.h"
#include "town/truck/truck.h"
#include "tutorial_run.h"
#include "ui/tutorial/edit_mode_tutorials.h"
#include "ui/tutorial/level_up_tutorials.h"
#include "ui/tutorial/tutorial_mask.h"

namespace {

using Transform = engine::Handle<engine::Transform>;

// A button on the HUD's top panel for the steps that single one out.
engine::Object& HudButton(TutorialRun& r, const std::string& name) {
    engine::Object& top = *r.Scene().topUI.front().Get();
    engine::Object& b = theme::Button(top, name, theme::ButtonColor::Gold, {{96, 96}, {200, -60}, {0, 1}}).object;
    return b;
}

float Alpha(const TutorialMask& mask) {
    return mask.darkBg->Color().a;
}

bool Showing(const engine::Handle<engine::Object>& o) {
    return o && o->ActiveSelf();
}

// Keeps the tutorial's map items out of the way: a board with nothing due.
struct Finger : ::testing::Test {
    TutorialRun r{"finger"};
    void SetUp() override {
        r.User().activeTasks.clear();
        r.Board().Put({0, 0, 0}, "52-1");
        r.Board().Put({1, 0, 0}, "52-1");
        r.Open();
    }
    Transform ItemAt(Cell c) { return r.Board().ItemAt(c)->transform(); }
};

TEST_F(Finger, ATapReplacesASwipeAndTheSecondOfTwoTapsWins) {
    Tutorial& t = r.Tut();
    t.SwipeSeq(ItemAt({0, 0, 0}), ItemAt({1, 0, 0}), glm::vec3(0.0f), false);
    r.Seconds(0.1);
    ASSERT_TRUE(t.Swiping());
    EXPECT_TRUE(Showing(t.fingerPointer));

    engine::Object& b = HudButton(r, "Probe");
    EventDataTapPointer tap;
    tap.tapPosition = b.transform();
    tap.isUI = true;
    EventMonitor::Instance()->TriggerEvent(events::TapPointer, tap);
    r.Seconds(0.1);
    EXPECT_FALSE(t.Swiping());
    EXPECT_FALSE(Showing(t.fingerPointer)) << "the other finger hides";
    EXPECT_TRUE(Showing(t.fingerPointerUI));
    EXPECT_EQ(glm::vec2(t.fingerPointerUI->transform().Position()), glm::vec2(b.transform().Position()));

    tap.tapPosition = ItemAt({1, 0, 0});
    tap.isUI = false;
    EventMonitor::Instance()->TriggerEvent(events::TapPointer, tap);
    tap.tapPosition = ItemAt({0, 0, 0});
    EventMonitor::Instance()->TriggerEvent(events::TapPointer, tap);
    r.Seconds(0.1);
    EXPECT_EQ(t.tapTarget, ItemAt({0, 0, 0}));
    EXPECT_EQ(t.fingerPointer->transform().Position(), t.TipOver(*ItemAt({0, 0, 0})));

    // Hiding the screen finger stops the world finger's animation too, and leaves it where it is.
    EventDataDisablePointer off;
    off.isUI = true;
    EventMonitor::Instance()->TriggerEvent(events::DisablePointer, off);
    EXPECT_FALSE(t.Tapping());
    EXPECT_FALSE(Showing(t.fingerPointerUI));
    EXPECT_TRUE(Showing(t.fingerPointer));
}

TEST_F(Finger, FollowsAMovingTargetAndGoesWithAVanishedOne) {
    Tutorial& t = r.Tut();
    const glm::vec3 offset{0.0f, 0.3f, 0.0f};
    t.TapSeq(ItemAt({0, 0, 0}), offset, false, true);
    r.Seconds(0.05);
    engine::Transform& item = *ItemAt({0, 0, 0}).Get();
    for (int step = 1; step <= 3; ++step) {
        item.SetPosition(item.Position() + glm::vec3(0.1f, 0.0f, 0.0f));
        r.H().Frames(1);
        EXPECT_EQ(t.fingerPointer->transform().Position(), t.TipOver(item)) << "step " << step;
    }
    // The double tap presses twice in one beat, and the beat repeats.
    r.Seconds(0.25);
    EXPECT_LT(t.fingerPointer->transform().LocalScale().x, 1.0f);
    r.Seconds(2.0);
    EXPECT_TRUE(t.Tapping());

    item.object().Destroy();
    r.Seconds(1.8);
    EXPECT_FALSE(t.Tapping());
    EXPECT_FALSE(Showing(t.fingerPointer)) << "no finger stays frozen over nothing";
}

TEST_F(Finger, ASwipeSlidesFadesAndStartsOverWhenAnEndMoves) {
    Tutorial& t = r.Tut();
    const Transform a = ItemAt({0, 0, 0});
    const Transform b = ItemAt({1, 0, 0});
    t.SwipeSeq(a, b, glm::vec3(0.0f), false);
    r.Seconds(0.76);
    EXPECT_NEAR(glm::distance(t.fingerPointer->transform().Position(), t.TipOver(*b)), 0.0f, 1e-3f);
    r.Seconds(0.3);
    EXPECT_NEAR(t.fingerPointer->Get<engine::SpriteRenderer>()->Color().a, 0.0f, 0.05f);

    a->SetPosition(a->Position() + glm::vec3(0.0f, 0.2f, 0.0f));
    r.Seconds(0.1);
    EXPECT_TRUE(t.Swiping());
    EXPECT_NEAR(glm::distance(t.fingerPointer->transform().Position(), t.TipOver(*a)), 0.0f, 0.2f)
        << "the new swipe starts from the end that moved";
}

// In the middle of a full block of items, whatever offset a step gives the finger, a touch exactly at its tip takes
// the item it points at; a merge guide's swipe starts on an item that a touch takes and ends where the dragged item
// lands on the other's cell; the screen finger over a button whose pivot is a corner rests on the button's middle,
// and a touch there presses it.
TEST(Tutorial, ATouchAtTheFingertipTakesWhatTheFingerPointsAt) {
    TutorialRun r{"fingertip"};
    r.User().activeTasks.clear();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) r.Board().Put({x, y, 0}, "27-1");
    r.Open();
    Tutorial& t = r.Tut();
    const auto takes = [&](glm::vec2 at, const engine::Object& target) {
        const auto hits = r.H().World().GetSystem<engine::EventSystem>().RaycastAll(at);
        for (const engine::Object* o = hits.empty() ? nullptr : hits.front().object.Get(); o; o = o->Parent())
            if (o == &target) return true;
        return false;
    };
    const auto tip = [&] { return r.Board().Screen(t.fingerPointer->transform().Position()); };
    engine::Object& middle = r.Board().ItemAt({1, 1, 0})->object();
    for (const glm::vec3 offset :
         {glm::vec3(0.0f), glm::vec3(0.0f, 0.3f, 0.0f), glm::vec3(0.0f, -0.3f, 0.0f), glm::vec3(0.4f, 0.0f, 0.0f)}) {
        t.TapSeq(middle.transform(), offset, false, true);
        r.Seconds(0.1);
        EXPECT_TRUE(takes(tip(), middle)) << "offset " << offset.x << ", " << offset.y;
    }

    EventMonitor::Instance()->TriggerEvent(events::MissingItem, std::string("27-2"));
    r.Seconds(1.2);
    ASSERT_TRUE(t.Swiping());
    const engine::Transform& start = *t.swipeStart;
    const Cell onto = t.swipeEnd->object().Get<BaseMergeItem>()->cellPosition;
    const glm::vec2 from = r.Board().Screen(t.TipOver(start));
    const glm::vec2 to = r.Board().Screen(t.TipOver(*t.swipeEnd));
    EXPECT_TRUE(takes(from, start.object()));
    EXPECT_EQ(start.object().Get<BaseMergeItem>()->CellUnder(to), onto);
    r.H().Drag(from, to, 0.4);
    r.Seconds(1.0);
    EXPECT_EQ(r.Board().IdAt(onto), "27-2");

    engine::Object& b = HudButton(r, "Probe");
    b.transform().SetPivot({0.0f, 1.0f});
    int presses = 0;
    b.Get<ButtonScale>()->onClick.push_back([&] { ++presses; });
    t.TapSeq(b.transform(), glm::vec3(0.0f), true, false);
    r.Seconds(0.1);
    const glm::vec2 button = glm::vec2(t.fingerPointerUI->transform().Position());
    EXPECT_EQ(button, TutorialRun::OnScreen(b));
    r.H().Tap(button);
    r.H().Frames(3);
    EXPECT_EQ(presses, 1);
}

// The store-button step and its mask.
struct Masks : ::testing::Test {
    TutorialRun r{"masks"};
    engine::Object* store = nullptr;
    RaiseCount storeCalls{events::TapOnStore};
    void SetUp() override {
        r.LaterOrders();
        r.Open();
        store = &HudButton(r, "StoreButton");
        Tutorial& t = r.Tut();
        t.storeButton = *store;
        t.storeButtonParent = store->Parent();
        t.storeButtonSiblingIndex = store->SiblingIndex();
    }
};

TEST_F(Masks, TheStoreStepDarkensTheHudAroundTheStoreButtonUntilItIsTapped) {
    Tutorial& t = r.Tut();
    engine::Object* parent = store->Parent();
    const int index = store->SiblingIndex();
    const glm::vec3 at = store->transform().Position();
    TutorialState::Get().tutorialPlaying = true;
    t.AddTapSequenceInStore(TutorialID::houseInstall, 1);
    r.Seconds(0.6);  // the wait-list's poll
    TutorialMask& mask = *t.storeButtonMask.Get();
    ASSERT_TRUE(mask.object().ActiveSelf());
    EXPECT_TRUE(TutorialState::Get().Step(TutorialID::houseInstall));
    EXPECT_EQ(TutorialState::Get().selectedSection, 1);
    EXPECT_EQ(store->Parent(), t.topUILayer.Get());
    EXPECT_EQ(store->transform().Position(), at) << "lifted above the mask, in its place";
    EXPECT_EQ(t.tapTarget, Transform(store->transform()));
    EXPECT_EQ(storeCalls.count, 0) << "the house step does not make the button call";
    r.Seconds(0.6);
    EXPECT_NEAR(Alpha(mask), TutorialMask::kAlpha, 1e-4f);

    // Touches beside the button land on the mask; the button itself is above it.
    auto& events = r.Board().World().GetSystem<engine::EventSystem>();
    EXPECT_EQ(events.RaycastAll({570, 320}).front().object.Get(), &mask.object());
    const auto onButton = events.RaycastAll(TutorialRun::OnScreen(*store));
    ASSERT_FALSE(onButton.empty());
    EXPECT_TRUE(onButton.front().object.Get() == store || onButton.front().object->Parent() == store);

    EventMonitor::Instance()->TriggerEvent(events::DisableMask);
    EXPECT_FALSE(mask.object().ActiveSelf());
    EXPECT_EQ(store->Parent(), parent);
    EXPECT_EQ(store->SiblingIndex(), index);
    EXPECT_FALSE(TutorialState::Get().tutorialPlaying);
    EXPECT_FALSE(Showing(t.fingerPointerUI));
}

TEST_F(Masks, TheCowShedStepMakesTheStoreButtonCall) {
    r.Tut().AddTapSequenceInStore(TutorialID::cowShedInstall, 4);
    r.Seconds(0.6);
    EXPECT_EQ(storeCalls.count, 1);
    EXPECT_EQ(TutorialState::Get().selectedSection, 4);
}

TEST_F(Masks, NoMaskOutlivesItsButtonAndANewGameClearsTheStepsInFlight) {
    Tutorial& t = r.Tut();
    TutorialState::Get().tutorialPlaying = true;
    t.AddTapSequenceInStore(TutorialID::schoolInstall, 2);
    r.Seconds(0.6);
    ASSERT_TRUE(t.storeButtonMask->object().ActiveSelf());
    store->SetActive(false);
    r.H().Frames(1);
    EXPECT_FALSE(t.storeButtonMask->object().ActiveSelf());
    EXPECT_FALSE(Showing(t.fingerPointerUI));
    EXPECT_FALSE(TutorialState::Get().tutorialPlaying) << "the next install step can come";

    // A step due while its button is off screen shows no mask at all.
    TutorialState::Get().tutorialPlaying = true;
    t.AddTapSequenceInStore(TutorialID::schoolInstall, 2);
    r.Seconds(0.6);
    EXPECT_FALSE(t.storeButtonMask->object().ActiveSelf());
    EXPECT_FALSE(TutorialState::Get().tutorialPlaying);

    TutorialState::Get().tutorialPlaying = true;
    TutorialState::Get().selectedSection = 2;
    EventMonitor::Instance()->TriggerEvent(events::ResetGame, 1);
    EXPECT_FALSE(TutorialState::Get().tutorialPlaying);
    EXPECT_EQ(TutorialState::Get().selectedSection, 0);
}

TEST_F(Masks, TheTruckStepLiftsTheTruckButtonAboveItsMaskUntilTapped) {
    Tutorial& t = r.Tut();
    engine::Object& truck = HudButton(r, "TruckButton");
    t.truckButton = truck;
    engine::Object* parent = truck.Parent();
    RaiseCount calls{events::TapOnTruckButton};
    EventMonitor::Instance()->TriggerEvent(events::TruckUnlock);
    EXPECT_TRUE(TutorialState::Get().Step(TutorialID::truckButton));
    EXPECT_TRUE(t.truckButtonMask->object().ActiveSelf());
    EXPECT_EQ(truck.Parent(), t.topUILayer.Get());
    EXPECT_EQ(calls.count, 1);
    EventMonitor::Instance()->TriggerEvent(events::DisableTruckMask);
    EXPECT_FALSE(t.truckButtonMask->object().ActiveSelf());
    EXPECT_EQ(truck.Parent(), parent);
    EXPECT_FALSE(Showing(t.fingerPointerUI));
}

TEST_F(Masks, TheCameraComesBackOverTheBoardWithTheLocksAsAsked) {
    RaiseCount moves{events::MoveCam};
    TouchMonitor::SetCam(0.0f, 0.0f, 3.0f);
    EventMonitor::Instance()->TriggerEvent(events::PanOnMergeboard, true);
    EXPECT_EQ(moves.count, 1);
    EXPECT_TRUE(TouchMonitor::State().forcePanLock);
    EXPECT_TRUE(TouchMonitor::State().forceZoomLock);
    EventMonitor::Instance()->TriggerEvent(events::PanOnMergeboard);
    EXPECT_FALSE(TouchMonitor::State().forcePanLock);
    EXPECT_FALSE(TouchMonitor::State().forceZoomLock);

    TouchMonitor::SetCam(Tutorial::kBoardView.x, Tutorial::kBoardView.y, 3.0f);
    moves.count = 0;
    EventMonitor::Instance()->TriggerEvent(events::PanOnMergeboard, true);
    EXPECT_EQ(moves.count, 0) << "already there";
    EXPECT_TRUE(TouchMonitor::State().forcePanLock);
}

// The install steps at the start of the scene, by level.
struct InstallCase {
    const char* name;
    std::int32_t level;
    bool truckUnlocked;
    const char* step;  // the step that comes, or none
};

class InstallSteps : public ::testing::TestWithParam<InstallCase> {};

TEST_P(InstallSteps, ComeOnlyForTheCurrentLevelsNewBuilding) {
    const InstallCase& c = GetParam();
    TutorialRun r{std::string("install-") + c.name};
    r.SetLevel(c.level);
    r.User().truckUnlocked = c.truckUnlocked;
    r.LaterOrders();
    r.Open();
    r.Seconds(3.0);
    // The cow shed's step goes straight to the store button; the others first tell the player in a caption and
    // hold the later steps back until the store's mask has been dismissed.
    const bool cowShed = c.step && std::string(c.step) == TutorialID::cowShedInstall;
    EXPECT_EQ(TutorialState::Get().Step(TutorialID::cowShedInstall), cowShed);
    for (const char* id : {TutorialID::houseInstall, TutorialID::schoolInstall})
        EXPECT_EQ(ZRPlayerPrefs::GetBool(id), c.step && std::string(c.step) == id) << id;
    EXPECT_EQ(TutorialState::Get().tutorialPlaying, c.step && !cowShed);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, InstallSteps,
                         ::testing::Values(InstallCase{"cowshed", 3, false, TutorialID::cowShedInstall},
                                           InstallCase{"house", 4, true, TutorialID::houseInstall},
                                           InstallCase{"house-truck-never-used", 4, false, nullptr},
                                           InstallCase{"school", 5, false, TutorialID::schoolInstall},
                                           InstallCase{"school-a-level-late", 6, false, nullptr}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

TEST(Tutorial, ABuiltSchoolBringsNoSchoolStep) {
    TutorialRun r{"school-built"};
    r.SetLevel(5);
    r.LaterOrders();
    r.Open();
    TutorialState::Get().tutorialPlaying = false;
    r.Scene().InstallBuilding(2, 1);
    TutorialState::Get().SetStep(TutorialID::schoolInstall, false);
    EventMonitor::Instance()->TriggerEvent(events::SchoolInstall);
    r.Seconds(3.0);
    EXPECT_FALSE(TutorialState::Get().Step(TutorialID::schoolInstall));
}

TEST(Tutorial, EditModeTapsConfirmWhileAnInstallStepWaitsAndConfirmingEndsItAsTheStepNeeds) {
    TutorialRun r{"edit-mode"};
    r.User().activeTasks.clear();
    r.Open();
    MergeBoardScene& scene = r.Scene();
    TutorialState& state = TutorialState::Get();
    edit_mode_tutorials::CheckForTutorials(scene.editModeMask.Get(), scene.editModeConfirmBtn.Get());
    EXPECT_FALSE(scene.editModeMask->ActiveSelf()) << "no step waits";

    state.SetStep(TutorialID::houseInstall, true);
    state.SetStep(TutorialID::bakeryInstall, true);
    edit_mode_tutorials::CheckForTutorials(scene.editModeMask.Get(), scene.editModeConfirmBtn.Get());
    EXPECT_TRUE(scene.editModeMask->ActiveSelf());
    EXPECT_EQ(r.Tut().tapTarget, Transform(scene.editModeConfirmBtn->transform()));
    edit_mode_tutorials::DisableTutorials();
    EXPECT_FALSE(state.Step(TutorialID::houseInstall));
    EXPECT_TRUE(state.Step(TutorialID::bakeryInstall)) << "kept for its construction";
    EXPECT_FALSE(r.Tut().Tapping());
}

// What a confirmed level-up starts.
struct LevelUpCase {
    const char* name;
    std::int32_t shown, current;
    bool orders;
    std::vector<int> raised;  // bring-all, cow shed, truck, school
};

class LevelUpSteps : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(LevelUpSteps, QueueTheStepsOfTheLevelShown) {
    const LevelUpCase& c = GetParam();
    TutorialRun r{std::string("level-") + c.name};
    r.LaterOrders();
    if (!c.orders) r.User().activeTasks.clear();
    r.SetLevel(c.current);
    r.Open();
    RaiseCount bring{events::BringAllCustomers}, cow{events::CowShedInstall}, truck{events::StartUnlockingTruck},
        school{events::SchoolInstall};
    TouchMonitor::State().forcePanLock = true;
    level_up_tutorials::CheckForTutorials(c.shown);
    r.Seconds(0.6);
    EXPECT_EQ(truck.count, c.raised[2]) << "the truck comes at the first poll";
    r.Seconds(5.0);
    EXPECT_EQ((std::vector<int>{bring.count, cow.count, truck.count, school.count}), c.raised);
    EXPECT_EQ(TouchMonitor::State().forcePanLock, !(c.orders && c.shown == 2 && c.current == 2));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, LevelUpSteps,
                         ::testing::Values(LevelUpCase{"two", 2, 2, true, {1, 0, 0, 0}},
                                           LevelUpCase{"two_without_orders", 2, 2, false, {0, 0, 0, 0}},
                                           LevelUpCase{"an_earlier_dialog", 2, 4, true, {0, 0, 0, 0}},
                                           LevelUpCase{"three", 3, 3, true, {0, 1, 0, 0}},
                                           LevelUpCase{"four", 4, 4, true, {0, 0, 1, 0}},
                                           LevelUpCase{"five", 5, 5, true, {0, 0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tutorial, TheCowShedWaitsForNoOneWhoHasAlreadyMadeMilk) {
    TutorialRun r{"level-three-milk"};
    r.SetLevel(3);
    r.User().unlockedItems.insert("36-1");
    r.LaterOrders();
    r.Open();
    RaiseCount cow{events::CowShedInstall};
    level_up_tutorials::CheckForTutorials(3);
    r.Seconds(5.0);
    EXPECT_EQ(cow.count, 0);
}

// The hints.
TEST(Tutorial, HintsForAStuckPlayerOnlyAtTheLevelsTheyServe) {
    TutorialRun r{"stuck"};
    r.SetLevel(4);
    r.LaterOrders();
    r.Open();
    r.Seconds(1.0);
    {
        LogCapture log;
        EventMonitor::Instance()->TriggerEvent(events::OnUserStuck);
        EXPECT_TRUE(log.Contains("OnUserStuck is called"));
        EXPECT_TRUE(log.Contains("Item family is none"));
    }
    EXPECT_FALSE(r.Tut().FingerShowing());

    // With a finger already showing, an idle player gets no second one.
    r.Tut().TapSeq(r.Scene().walkInEndPos[0]->transform(), glm::vec3(0.0f), false, false);
    r.Seconds(0.1);
    LogCapture log;
    EventMonitor::Instance()->TriggerEvent(events::OnUserStuck);
    EXPECT_FALSE(log.Contains("OnUserStuck is called"));
}

TEST(Tutorial, TheHintAimsAtTheCustomerWhoseFirstItemIsLowest) {
    TutorialRun r{"hint-target"};
    r.User().npcByWalkInPosition[0] = WalkInTaskPos{"Tom", TaskID{1, 3, false}};   // 52-3
    r.User().npcByWalkInPosition[1] = WalkInTaskPos{"Lily", TaskID{1, 1, false}};  // 52-2
    r.User().npcByWalkInPosition[2] = WalkInTaskPos{"Ann", TaskID{1, 2, false}};   // 53-2, the same level
    r.Open();
    EXPECT_EQ(r.Tut().GetTaskForHint(2), "52-2");
    r.User().npcByWalkInPosition.clear();
    EXPECT_EQ(r.Tut().GetTaskForHint(2), "0-2147483647");
}

TEST(Tutorial, AMissingItemHintComesOncePerSceneAndOnlyForWheatOrMilk) {
    TutorialRun r{"missing"};
    r.User().activeTasks.clear();
    r.Board().Put({0, 0, 0}, "27-1");
    r.Board().Put({1, 0, 0}, "27-1");
    r.Open();
    Tutorial& t = r.Tut();
    EventMonitor::Instance()->TriggerEvent(events::MissingItem, std::string("52-2"));
    r.Seconds(1.2);
    EXPECT_FALSE(t.FingerShowing());
    EventMonitor::Instance()->TriggerEvent(events::MissingItem, std::string("27-2"));
    r.Seconds(1.2);
    ASSERT_TRUE(t.Swiping()) << "two wheat of level 1 make the one asked for";
    r.H().Drag(r.PictureOf(*t.swipeStart), r.PictureOf(*t.swipeEnd), 0.4);
    r.Seconds(0.5);
    EXPECT_FALSE(t.FingerShowing());
    EXPECT_FALSE(TutorialState::Get().Step(TutorialID::missingWheatItem));
}

// The opening: a new player who follows the finger and the captions and does nothing else, by touches: the story
// read through, the first factory tapped, the producers tapped, the items merged, the customers served.
class Opening {
public:
    explicit Opening(TutorialRun& r) : r_(r) {}

    // Does the one thing the screen asks for; false when it asks for nothing. Reading a story through, page by
    // page or line by line, is one action.
    bool Act() {
        for (const char* story : {"CutsceneModal", "CaptionsModal"}) {
            if (!r_.OpenModal(story)) continue;
            for (int page = 0; page < 60 && r_.OpenModal(story); ++page) {
                r_.TapControl(r_.OpenModal(story), "Next");
                r_.Seconds(0.6);
            }
            Note(std::string("read ") + story);
            return true;
        }
        Tutorial& t = r_.Tut();
        if (!t.FingerShowing()) return TapABuiltBuilding() || TapTruckUnderItsArrow() || TapANewProduct();
        r_.Seconds(0.6);  // the camera comes to rest where the finger shows, as a player's eye would
        if (!t.FingerShowing()) return false;
        if (t.Swiping() && t.swipeStart && t.swipeEnd) {
            Note("swipe " + t.swipeStart->object().Name() + " to " + t.swipeEnd->object().Name());
            const glm::vec2 from = Tip(*t.swipeStart), to = Tip(*t.swipeEnd);
            CheckTaken(from, *t.swipeStart);
            CheckLands(to, *t.swipeStart, *t.swipeEnd);
            r_.H().Drag(from, to, 0.4);
            return true;
        }
        if (!t.Tapping() || !t.tapTarget) return false;
        // A factory still at work shows its timer: the player waits for it to end before tapping.
        if (const Factory* factory = t.tapTarget->object().Get<Factory>(); factory && factory->itemTimer > 0.0f)
            r_.Seconds(factory->itemTimer + 0.5f);
        if (!t.Tapping() || !t.tapTarget) return false;
        // The touch goes exactly where the finger's tip is drawn.
        const engine::Object* finger = (t.fingerOnScreen ? t.fingerPointerUI : t.fingerPointer).Get();
        const glm::vec3 tip = finger ? finger->transform().Position() : t.TipOver(*t.tapTarget);
        const glm::vec2 at = t.fingerOnScreen ? glm::vec2(tip) : r_.Board().Screen(tip);
        Note("tap " + t.tapTarget->object().Name());
        Shot(t.tapTarget->object().Name());
        lastTapped_ = t.tapTarget->object();
        CheckTaken(at, *t.tapTarget);
        r_.H().Tap(at);
        r_.H().Frames(6);
        // A producer gives its item on the second tap; the finger presses twice on it.
        if (t.Tapping() && t.tapTarget && &t.tapTarget->object() == lastTapped_.Get() && doubleTapHere())
            r_.H().Tap(at);
        return true;
    }

    // Acts until the first batch is done, with `between` after each action; the number of actions.
    int PlayBatchOne(const std::function<void()>& between) {
        return PlayUntil([this] { return FirstBatchDone(); }, between, 30.0);
    }
    // Acts until `done`, giving up after `patience` seconds in which the screen asks for nothing (a player waits
    // out a construction or a factory that way).
    int PlayUntil(const std::function<bool()>& done, const std::function<void()>& between, double patience) {
        int actions = 0;
        for (double idle = 0.0; idle < patience && actions < 300;) {
            if (done()) break;
            if (Act()) {
                ++actions;
                idle = 0.0;
                between();
            } else {
                idle += 0.5;
            }
            r_.Seconds(0.5);
        }
        return actions;
    }
    bool FirstBatchDone() const {
        const auto& tasks = r_.User().activeTasks;
        return !tasks.empty() && tasks.front().batchID != 1;
    }
    // The finger now points at a control of what the last tap opened (a customer's deliver button): the two
    // touches are one action, which a restart in between would undo every time.
    bool MidAction() {
        const Tutorial& t = r_.Tut();
        if (!t.Tapping() || !t.tapTarget || !lastTapped_) return false;
        for (const engine::Object* o = t.tapTarget->object().Parent(); o; o = o->Parent())
            if (o == lastTapped_.Get()) return true;
        return false;
    }
    // Every touch at a fingertip that took something other than what the finger points at.
    const std::string& Misses() const { return misses_; }
    // The last actions, for a run that stalls.
    std::string Trace() const {
        std::string out;
        for (std::size_t i = trace_.size() > 12 ? trace_.size() - 12 : 0; i < trace_.size(); ++i)
            out += "\n  " + trace_[i];
        return out;
    }

    // With VM_SHOTS set, the screen is written out before each touch the finger asks for, under `prefix`.
    void ShootEachFinger(std::string prefix) {
        if (std::getenv("VM_SHOTS")) shots_ = std::move(prefix);
    }

private:
    void Shot(const std::string& what) {
        if (shots_.empty()) return;
        testing_support::WriteShot(r_.H(), "tutorial-shots", shots_ + "-" + std::to_string(++shot_) + "-" + what);
    }
    void Note(std::string what) {
        const auto& tasks = r_.User().activeTasks;
        if (!tasks.empty())
            what +=
                " (order " + std::to_string(tasks.front().batchID) + "," + std::to_string(tasks.front().taskID) + ")";
        what += " at " + std::to_string(static_cast<int>(r_.H().Clock().Seconds())) + " s";
        spdlog::info("the player: {}", what);
        trace_.push_back(std::move(what));
    }
    // Where the fingertip touches the screen for a target.
    glm::vec2 Tip(const engine::Transform& target) {
        const Tutorial& t = r_.Tut();
        const glm::vec3 at = t.TipOver(target);
        return t.fingerOnScreen ? glm::vec2(at) : r_.Board().Screen(at);
    }
    void Miss(const std::string& what) {
        Note("MISSED: " + what);
        misses_ += "\n  " + what;
    }
    // A touch there must take the target, or something of it (a button's label, an item's picture); a world
    // target that takes no touches of its own is left to what stands on it.
    void CheckTaken(glm::vec2 at, const engine::Transform& target) {
        std::vector<engine::Collider2D*> shapes;
        target.object().GetAllInChildren(shapes);
        if (!r_.Tut().fingerOnScreen && shapes.empty()) return;
        const auto hits = r_.H().World().GetSystem<engine::EventSystem>().RaycastAll(at);
        const engine::Object* first = hits.empty() ? nullptr : hits.front().object.Get();
        for (const engine::Object* o = first; o; o = o->Parent())
            if (o == &target.object()) return;
        Miss("a touch at the tip over " + target.object().Name() + " takes " + (first ? first->Name() : "nothing"));
    }
    // An item dragged by its picture to the swipe's last tip lands on the other item's cell.
    void CheckLands(glm::vec2 at, const engine::Transform& from, const engine::Transform& onto) {
        const auto* item = from.object().Get<BaseMergeItem>();
        const auto* target = onto.object().Get<BaseMergeItem>();
        if (item && target && item->CellUnder(at) != target->cellPosition)
            Miss("an item dropped at the swipe's last tip misses the cell of " + onto.object().Name());
    }
    // A building whose construction has ended shows its notice until it is tapped and installed.
    bool TapABuiltBuilding() {
        if (ModalMonitor::Instance()->IsBlockingModalOpen()) return false;
        std::vector<BuildingItem*> buildings;
        for (const auto& root : r_.Board().World().Roots()) root->GetAllInChildren(buildings);
        for (BuildingItem* b : buildings) {
            if (!b->buildCompleteNotif || !b->buildCompleteNotif->object().ActiveInHierarchy()) continue;
            const glm::vec2 at = r_.Board().Screen(b->transform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
            Note("tap the built " + b->object().Name());
            r_.Seconds(1.0);
            Shot("built");
            CheckTaken(at, b->transform());
            r_.H().Tap(at);
            r_.H().Frames(6);
            return true;
        }
        return false;
    }
    // A new building shows the picture of its first product over its roof until it is tapped: a product the
    // player has never had is the screen's call to a touch (a product already known is theirs to take or leave).
    bool TapANewProduct() {
        if (ModalMonitor::Instance()->IsBlockingModalOpen()) return false;
        std::vector<Factory*> factories;
        for (const auto& root : r_.Board().World().Roots()) root->GetAllInChildren(factories);
        for (Factory* f : factories) {
            const engine::Object* tip = f->completedItemTooltip.Get();
            if (!tip || !tip->ActiveInHierarchy() || r_.User().unlockedItems.contains(f->Output())) continue;
            const glm::vec2 at = r_.Board().Screen(f->transform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
            Note("tap the first " + f->Output() + " over " + f->object().Name());
            Shot("first-" + f->Output());
            CheckTaken(at, f->transform());
            r_.H().Tap(at);
            r_.H().Frames(6);
            return true;
        }
        return false;
    }
    // A repaired truck shows its bouncing arrow, the screen's other call to a touch: the player taps the truck.
    bool TapTruckUnderItsArrow() {
        Truck* truck = nullptr;
        for (const auto& root : r_.Board().World().Roots())
            if ((truck = root->GetInChildren<Truck>(true))) break;
        if (!truck || !truck->bounchingArrow || !truck->bounchingArrow->object().ActiveInHierarchy()) return false;
        if (truck->bounchingArrow->color.a < 1.0f) return false;  // still fading in
        if (ModalMonitor::Instance()->IsBlockingModalOpen()) return false;
        const engine::Transform* picture = truck->truckDisabled ? &truck->truckDisabled->transform() : nullptr;
        if (!picture) return false;
        const glm::vec2 at = r_.Board().Screen(picture->Position());
        Note("tap the truck under its arrow");
        CheckTaken(at, truck->transform());
        r_.H().Tap(at);
        r_.H().Frames(6);
        return true;
    }
    // The finger presses twice on a producer.
    bool doubleTapHere() {
        const Tutorial& t = r_.Tut();
        return t.tapTarget && t.tapTarget->object().Get<BaseMergeItem>() != nullptr;
    }

    TutorialRun& r_;
    std::vector<std::string> trace_;
    std::string misses_;
    engine::Handle<engine::Object> lastTapped_;
    std::string shots_;
    int shot_ = 0;
};

TEST(Tutorial, ANewPlayerIsLedThroughTheFirstBatchByTheFingerAndTheCaptionsAlone) {
    TutorialRun r{"opening"};
    RaiseCount firstCustomer{events::TutCheckOnCreate};
    Opening player(r);
    r.OpenFresh();
    EXPECT_TRUE(ModalMonitor::Instance()->IsModalOpenByName("CutsceneModal"));
    const int actions = player.PlayBatchOne([] {});
    EXPECT_EQ(firstCustomer.count, 1);
    EXPECT_TRUE(ZRPlayerPrefs::GetBool("Intro1"));
    EXPECT_TRUE(ZRPlayerPrefs::GetBool("MergeTwo"));
    EXPECT_TRUE(player.FirstBatchDone()) << "after " << actions << " actions:" << player.Trace();
    EXPECT_EQ(player.Misses(), "");
}

TEST(Tutorial, TheOpeningCanAlwaysBeFinishedWithARestartAfterEachAction) {
    TutorialRun r{"opening-restarts"};
    Opening player(r);
    r.OpenFresh();
    int restarts = 0;
    player.PlayBatchOne([&] {
        r.Seconds(1.0);  // what the action set going lands
        if (player.MidAction()) return;
        LocalDataManager::Instance()->WriteGamePlayData();
        r.Board().Restart();
        r.Board().OpenSaved();
        WaitlistMonitor::Instance()->Resume();
        ++restarts;
    });
    EXPECT_GT(restarts, 5);
    EXPECT_TRUE(player.FirstBatchDone()) << player.Trace();
    EXPECT_EQ(player.Misses(), "");
}

// A player past the first batch who has just reached `level`: the opening behind them, the buildings of the
// earlier levels' steps standing, an order to work on (or the `orders` given), and the coins a player saves up by
// then.
void ReachedLevel(TutorialRun& r, std::int32_t level, const std::vector<TaskID>& orders) {
    r.SetLevel(level);
    r.LaterOrders();
    if (!orders.empty()) r.User().activeTasks = orders;
    PastTheTutorial(level - 1);
    if (level <= 3) r.User().unlockedItems.erase("36-1");  // no milk before the cow shed's level
    r.User().coins = 5000;
    r.User().gems = 200;
}

// The first building of that kind, built to its end and installed.
bool Finished(std::int32_t section, std::int32_t building) {
    auto& registry = ItemManager::Instance()->GetBuildingsList();
    const auto kinds = registry.find(section);
    if (kinds == registry.end()) return false;
    const auto list = kinds->second.find(building);
    if (list == kinds->second.end() || list->second.empty() || !list->second.front()) return false;
    return !list->second.front()->buildInProgress;
}

// A player who has just reached `level` does what the finger, the captions and the truck's arrow ask, by touches,
// waiting out constructions and the repair as a player would, until `done`; then nothing of the tutorial stands.
void PlayLeg(const std::string& name, std::int32_t level, const std::function<bool(TutorialRun&)>& done,
             const std::vector<TaskID>& orders = {}) {
    TutorialRun r{"later-" + name};
    ReachedLevel(r, level, orders);
    Opening player(r);
    player.ShootEachFinger(name);
    if (std::getenv("VM_SHOTS")) r.Board().LoadPictures();
    r.Open();
    player.PlayUntil([&] { return done(r) && !r.Tut().FingerShowing(); }, [] {}, 70.0);
    EXPECT_TRUE(done(r)) << player.Trace();
    r.Seconds(1.0);
    EXPECT_FALSE(r.Tut().FingerShowing()) << player.Trace();
    EXPECT_FALSE(r.Tut().storeButtonMask->object().ActiveSelf());
    EXPECT_FALSE(r.Tut().truckButtonMask->object().ActiveSelf());
    EXPECT_FALSE(TutorialState::Get().tutorialPlaying);
    for (const char* step : {TutorialID::cowShedInstall, TutorialID::cowShedUse, TutorialID::houseInstall,
                             TutorialID::schoolInstall, TutorialID::truckButton})
        EXPECT_FALSE(TutorialState::Get().Step(step)) << step;
    EXPECT_EQ(player.Misses(), "");
}

// At level 3, with the orders open when that level comes, the cow shed bought from the store the finger opens,
// placed, built and installed, and its first milk pail taken.
TEST(Tutorial, TheFingerLeadsThroughTheCowShedToItsFirstMilk) {
    PlayLeg("cow-shed", 3, [](TutorialRun& r) { return Finished(4, 10) && r.User().unlockedItems.contains("36-1"); },
            {TaskID{2, 4, false}, TaskID{2, 5, false}, TaskID{2, 6, false}});
}

// At level 4 the broken truck set to its repair; while it is repaired the first house bought, placed, built and
// installed; the repaired truck tapped, shown, and its button in the HUD tapped.
TEST(Tutorial, TheFingerLeadsThroughTheTruckAndTheHouseToTheirEnd) {
    PlayLeg("truck-house", 4, [](TutorialRun& r) {
        return Finished(1, 1) && r.User().truckUnlocked && ZRPlayerPrefs::GetBool("truck-unlock") &&
               !TutorialState::Get().Step(TutorialID::truckButton);
    });
}

// At level 5 the school, bought, placed, built and installed.
TEST(Tutorial, TheFingerLeadsThroughTheSchoolToItsEnd) {
    PlayLeg("school", 5, [](TutorialRun&) { return Finished(2, 1); });
}

// Pictures of the finger over the board and of the store mask, at two screen sizes.
class Pictures : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(Pictures, FingerAndMask) {
    const glm::ivec2 size = GetParam();
    const std::string tag = std::to_string(size.x) + "x" + std::to_string(size.y);
    TutorialRun r{"pictures-" + tag, size};
    r.User().activeTasks.clear();
    r.Board().LoadPictures();
    r.Board().Put({0, 0, 0}, "52-1");
    r.Board().Put({1, 0, 0}, "52-1");
    r.Open();
    Tutorial& t = r.Tut();
    t.SwipeSeq(r.Board().ItemAt({0, 0, 0})->transform(), r.Board().ItemAt({1, 0, 0})->transform(),
               glm::vec3(0.0f, 0.35f, 0.0f), false);
    r.Seconds(0.45);
    if (!testing_support::WriteShot(r.H(), "tutorial-shots", "tutorial-swipe-" + tag))
        GTEST_SKIP() << "no drawing context here";

    engine::Object& store = HudButton(r, "StoreButton");
    t.storeButton = store;
    t.storeButtonParent = store.Parent();
    t.AddTapSequenceInStore(TutorialID::houseInstall, 1);
    r.Seconds(1.5);
    EXPECT_TRUE(testing_support::WriteShot(r.H(), "tutorial-shots", "tutorial-store-mask-" + tag));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, Pictures, ::testing::Values(glm::ivec2{1140, 640}, glm::ivec2{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
