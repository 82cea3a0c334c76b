/*
 * Plays scripted finger input through a simulated world and checks which objects the event system
 * calls, and in which order. Input is only queued by the finger calls; it is the following frames
 * that turn it into events, so each test steps the world before it reads the result. The objects
 * under test append to a log owned by the test, and the whole log is compared, so a missing, extra
 * or misplaced event fails. The remaining tests ask the event system directly what lies under a
 * point, or watch a button's listeners and a scroll view's motion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/screen_projection.h"
#include "engine/sim_run.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"

using namespace engine;

namespace {

// Logs every pointer event it hears under its name.
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
public:
    // Keeps a reference to the test's log, so the log has to outlive the world that owns this
    // component. That is why the tests declare `log` before `run`.
    Listener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin-drag"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    // A drag that was cut off is logged differently, so a test can tell it from one that ended
    // with a release.
    void OnEndDrag(PointerEventData& e) override { Log(e.canceled ? "end-drag(canceled)" : "end-drag"); }
    void OnDrop(PointerEventData&) override { Log("drop"); }

private:
    void Log(const char* what) { log_.push_back(name_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string name_;
};

// A camera showing world units as 100 pixels, the world origin at the screen's bottom-left corner.
class FlatCamera : public Component, public ScreenProjection {
public:
    // Screen (500, 500) becomes world (5, 5, 0); WorldToScreen is the inverse and drops z.
    glm::vec3 ScreenToWorld(glm::vec2 s) const override { return {s / 100.0f, 0.0f}; }
    glm::vec2 WorldToScreen(glm::vec3 w) const override { return glm::vec2(w) * 100.0f; }
};

// A run with one canvas ready for boxes. The screen gets the canvas's design size, so finger
// positions and design points are the same numbers.
struct UiRun : SimRun {
    Canvas* canvas = nullptr;
    UiRun() {
        world.input().SetScreenSize({1140, 640});
        Object& root = world.CreateObject("Canvas");
        canvas = &root.Add<Canvas>();
    }
    // A box of the given design size, centred at a design point (the canvas is 1140 x 640, origin bottom-left).
    Object& Box(const std::string& name, glm::vec2 center, glm::vec2 size, Object* parent = nullptr) {
        Object& o = world.CreateObject(name, parent ? parent : &canvas->object());
        o.transform().SetAnchors({0, 0}, {0, 0});
        o.transform().SetSizeDelta(size);
        // With a parent, the position counts from the parent's centre instead of the canvas's
        // bottom-left corner: {0, 0} puts the box in the middle of its parent.
        if (parent) o.transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        o.transform().SetAnchoredPosition(center);
        o.Add<Graphic>();
        return o;
    }
    // Press and release fall in separate frames, and the release has been handled by the time this
    // returns.
    void Tap(glm::vec2 at) {
        world.input().FingerDown(1, at);
        Frames(1);
        world.input().FingerUp(1, at);
        Frames(1);
    }
};

}  // namespace

TEST(EventSystem, DragOnTheSameObjectEndsWithUpClickDropAndEndDragInThatOrder) {
    std::vector<std::string> log;
    UiRun run;
    run.Box("item", {100, 100}, {80, 80}).Add<Listener>(log, "item");
    run.Box("target", {300, 100}, {80, 80}).Add<Listener>(log, "target");
    run.Frames(1);
    run.world.input().FingerDown(1, {100, 100});
    run.Frames(1);
    // The item covers x 60 to 140, so this leaves it. One move of 100 pixels yields both
    // begin-drag and the first drag.
    run.world.input().FingerMove(1, {200, 100});
    run.Frames(1);
    // Move and release are queued for the same frame; the move must still arrive as a drag before
    // the up.
    run.world.input().FingerMove(1, {300, 100});
    run.world.input().FingerUp(1, {300, 100});
    run.Frames(2);
    const std::vector<std::string> expected = {"item:down", "item:begin-drag", "item:drag",    "item:drag",
                                               "item:up",   "target:drop",     "item:end-drag"};
    EXPECT_EQ(log, expected);  // released over another object: no click on the item
    log.clear();
    // Dragged and brought back over itself: the click comes too, between up and drop.
    run.world.input().FingerDown(1, {100, 100});
    run.Frames(1);
    // At x 150 the finger is outside the item, whose right edge is at 140; at 101 it is inside
    // again for the release. The item is then its own drop target.
    run.world.input().FingerMove(1, {150, 100});
    run.Frames(1);
    run.world.input().FingerMove(1, {101, 100});
    run.world.input().FingerUp(1, {101, 100});
    run.Frames(2);
    const std::vector<std::string> back = {"item:down", "item:begin-drag", "item:drag", "item:drag",
                                           "item:up",   "item:click",      "item:drop", "item:end-drag"};
    EXPECT_EQ(log, back);
}

TEST(EventSystem, ButtonInsideAScrollViewLosesItsClickWhenTheViewIsDragged) {
    UiRun run;
    Object& view = run.Box("view", {570, 320}, {400, 200});
    auto& scroll = view.Add<ScrollRect>();
    Object& content = run.world.CreateObject("content", &view);
    // Anchor and pivot are both the top-left corner, so a content position of 0 lines up the left
    // edges. The content is 1200 wide and the view 400, which leaves x a range from 0 down to
    // -800.
    content.transform().SetAnchors({0, 1}, {0, 1});
    content.transform().SetPivot({0, 1});
    content.transform().SetSizeDelta({1200, 200});
    content.transform().SetAnchoredPosition({0, 0});
    scroll.content = &content;
    scroll.vertical = false;
    Object& buttonObj = run.Box("button", {0, 0}, {100, 100}, &content);
    // Box anchored the button to the content's centre; this moves the anchor to the left edge, so
    // 450 counts from there.
    buttonObj.transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    buttonObj.transform().SetAnchoredPosition({450, 0});
    auto& button = buttonObj.Add<Button>();
    int clicks = 0;
    // The first argument is the component the listener belongs to; the listener is skipped once
    // that component is gone.
    button.AddListener(scroll, [&] { ++clicks; });
    run.Frames(1);
    // The view's left edge is at 370, so the button's centre is at x 820. That is past the view's
    // right edge at 770 and can be hit because the view carries no RectMask2D.
    const glm::vec2 onButton(570 - 200 + 450, 320);
    run.Tap(onButton);
    EXPECT_EQ(clicks, 1);
    run.world.input().FingerDown(1, onButton);
    run.Frames(1);
    // Five steps of 30 pixels carry the finger to x 670. The content follows, so the finger is
    // still over the button at release: the click is lost to the view's drag, not to leaving the
    // button.
    for (int i = 1; i <= 5; ++i) {
        run.world.input().FingerMove(1, onButton - glm::vec2(30.0f * i, 0));
        run.Frames(1);
    }
    run.world.input().FingerUp(1, onButton - glm::vec2(150, 0));
    run.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(scroll.ContentPosition().x, -100.0f);
    const float released = scroll.ContentPosition().x;
    const float speed = scroll.Velocity().x;
    run.Frames(30);  // glides on, slowing down
    EXPECT_LT(scroll.ContentPosition().x, released);
    // The glide runs left, so the velocity is negative and slowing down means it grows towards
    // zero.
    EXPECT_GT(scroll.Velocity().x, speed);
    run.Frames(600);
    // Compared exactly: the glide has to come to a full stop, not merely get very slow.
    EXPECT_EQ(scroll.Velocity().x, 0.0f);
    EXPECT_GE(scroll.ContentPosition().x, -800.0f);  // never past the far end once settled
}

TEST(EventSystem, HitsFollowCanvasOrderGroupsAndClipping) {
    UiRun run;
    Object& back = run.Box("back", {200, 200}, {200, 200});
    Object& topRoot = run.world.CreateObject("Top");
    auto& top = topRoot.Add<Canvas>();
    top.sortingOrder = 5;
    // Built by hand, since Box would measure the position from the parent's centre. It covers 150
    // to 250 on both axes, inside the 100 to 300 of `back`, so x 280 finds only `back`.
    Object& front = run.world.CreateObject("front", &topRoot);
    front.transform().SetAnchors({0, 0}, {0, 0});
    front.transform().SetSizeDelta({100, 100});
    front.transform().SetAnchoredPosition({200, 200});
    front.Add<Graphic>();
    run.Frames(1);
    auto& es = run.world.GetSystem<EventSystem>();
    EXPECT_EQ(es.RaycastAll({200, 200}).front().object.Get(), &front);
    EXPECT_EQ(es.RaycastAll({280, 200}).front().object.Get(), &back);
    // The object stays in place but lets rays through to the lower canvas. No frame runs before
    // the next raycast, so the change must count at once.
    front.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(es.RaycastAll({200, 200}).front().object.Get(), &back);
    // A clip hides the part of a child outside its parent.
    Object& clipped = run.Box("clipped", {0, 0}, {300, 50}, &back);
    // The child spans x 50 to 350 and the mask cuts it to its parent's 100 to 300. The point at
    // 330 is inside the child's own box, yet nothing may be hit there.
    back.Add<RectMask2D>();
    EXPECT_EQ(es.RaycastAll({150, 200}).front().object.Get(), &clipped);
    EXPECT_TRUE(es.RaycastAll({330, 200}).empty());
}

TEST(EventSystem, WorldCollidersAreHitBehindTheInterfaceAndCountAsOverAnObject) {
    std::vector<std::string> log;
    UiRun run;
    auto& cam = run.world.CreateObject("cam").Add<FlatCamera>();
    run.world.GetSystem<EventSystem>().SetWorldCamera(&cam);
    Object& item = run.world.CreateObject("item");
    // World (5, 5) is pixel (500, 500), and the collider of one unit covers 450 to 550 on both
    // axes. The hud box lies away from every point touched below.
    item.transform().SetLocalPosition({5, 5, 0});
    item.Add<BoxCollider2D>().size = {1, 1};
    item.Add<Listener>(log, "item");
    run.Box("hud", {1000, 600}, {100, 60});
    run.Frames(1);
    run.Tap({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"item:down", "item:up", "item:click"}));
    // Finger 2 starts over nothing and slides onto the collider while held, so the answer has to
    // follow the finger's current position, not where it went down.
    run.world.input().FingerDown(2, {800, 100});
    run.Frames(1);
    EXPECT_FALSE(run.world.GetSystem<EventSystem>().IsPointerOverObject(2));
    run.world.input().FingerMove(2, {500, 500});
    run.Frames(1);
    EXPECT_TRUE(run.world.GetSystem<EventSystem>().IsPointerOverObject(2));
}

TEST(EventSystem, BackgroundCutsADragOffWithNoClickAndNoDrop) {
    std::vector<std::string> log;
    UiRun run;
    run.Box("item", {100, 100}, {80, 80}).Add<Listener>(log, "item");
    run.Frames(1);
    run.world.input().FingerDown(1, {100, 100});
    run.Frames(1);
    // 30 pixels are enough to start the drag and still leave the finger over the item, so the
    // absent click and drop come from the pause and not from the position.
    run.world.input().FingerMove(1, {130, 100});
    run.Frames(1);
    // No frame runs between pausing and resuming, and the finger is never lifted; the pause alone
    // has to end the press and the drag.
    run.world.SetPaused(true);
    run.world.SetPaused(false);
    run.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"item:down", "item:begin-drag", "item:drag", "item:up",
                                             "item:end-drag(canceled)"}));
}

TEST(EventSystem, ListenerOfAGoneComponentIsSkippedAndAnObjectMayEndInItsOwnClick) {
    UiRun run;
    Object& b = run.Box("b", {100, 100}, {80, 80});
    auto& button = b.Add<Button>();
    Object& other = run.world.CreateObject("other");
    // Any component would do as an owner; the camera is merely at hand.
    auto& owner = other.Add<FlatCamera>();
    int calls = 0;
    button.AddListener(owner, [&] { ++calls; });
    // Destroys the button's object from inside the button's own click, while its listeners are
    // being called.
    button.AddListener(button, [&] { b.Destroy(); });
    // The owner is gone before the tap, so the first listener must not run although it was added
    // to a button that still exists.
    other.Destroy();
    run.Frames(1);
    run.Tap({100, 100});
    run.Frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(run.world.FindByName("b"), nullptr);
}
