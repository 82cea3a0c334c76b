// The board scene's interface at each screen shape the game supports: what moves aside for the open orders drawer
// stays clear of it and of the HUD, the info tab never hides the item it shows, the customers and their bubbles
// stand on the screen beside the board, and the population reads as one figure. Boxes are in screen pixels from the
// lower left.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/tile_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/prefs_keys.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/ui/button_scale.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "orders/drawer_run.h"
#include "support/screen_shots.h"
#include "town/customers/walk_in_customer.h"
#include "town/store/building_card.h"
#include "ui/info_bar/hud_manager.h"
#include "ui/info_bar/info_bar_fit.h"
#include "ui/info_bar/info_tab.h"

namespace {

constexpr glm::vec2 kHalfCell{0.6f, 0.3f};  // half a cell's diamond, world units
constexpr float kEdgeMargin = 8.0f;         // pixels a bubble keeps from the screen's edges
// The shapes run from 4:3 (1024x768) through about 16:9 (1140x640 and 1920x1080) to 20:9
// (2400x1080). The second and third share a height, and the first two share nearly the same shape
// at different sizes.
constexpr glm::ivec2 kScreens[] = {{1140, 640}, {1920, 1080}, {2400, 1080}, {1024, 768}};

// An upright rectangle with its corners in order: min must not exceed max on either axis, or the
// comparisons below lose their meaning. The functions that build boxes sort the corners for this
// reason.
struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    // The comparisons are strict, so boxes that merely share an edge do not meet: with one from x
    // 0 to 10 and another from 10 to 20, the test 10 < 10 fails.
    bool Meets(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
    // Here the edges count as inside, so a box that fills the screen exactly passes.
    bool Inside(glm::vec2 screen) const {
        return min.x >= 0.0f && min.y >= 0.0f && max.x <= screen.x && max.y <= screen.y;
    }
};

// Lets a failed check print the box as its two corners.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.min.x << ", " << b.min.y << ")-(" << b.max.x << ", " << b.max.y << ")";
}

std::string Name(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// Runs the board with its drawer at a chosen screen size and measures objects in pixels. Interface
// objects are measured with OnScreen, objects in the world with ThroughCamera; mixing them up
// would compare pixels with world units.
class FitRun : public DrawerRun {
public:
    // The size becomes part of the run's name, so runs of one test at different shapes have
    // different names.
    FitRun(const std::string& name, glm::ivec2 screen) : DrawerRun(name + "-" + Name(screen), 5, true, screen) {}

    // Paths start below the Canvas. A missing canvas or object throws with the path in the
    // message, so a renamed object ends the test with a clear cause and not with a null access.
    engine::Object& Find(const std::string& path) {
        engine::Object* canvas = World().FindByName("Canvas");
        engine::Object* o = canvas ? canvas->Find(path) : nullptr;
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    // An interface object's box (a screen canvas draws in pixels).
    static Box OnScreen(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
        const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
        // Taking the smaller and larger coordinates keeps the box in order even if a transform
        // mirrors the object.
        return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
    }
    // Whether a world point lies on one of the board's cells (diamonds above their bottom corners).
    bool OnTheBoard(glm::vec3 p) {
        for (const auto& [cell, record] : User().tileData) {
            const glm::vec3 b = TileMonitor::Instance()->CellToWorld(cell);
            // The cell's centre lies 0.3 above its bottom corner, and the sum of the two scaled
            // distances is below 1 inside the diamond. A point 0.3 right of the centre gives 0.5
            // and lies on the cell; one 0.6 right and 0.3 up gives 2 and does not. A point on the
            // border gives 1 and counts as off the board.
            if (std::abs(p.x - b.x) / kHalfCell.x + std::abs(p.y - b.y - kHalfCell.y) / kHalfCell.y < 1.0f) return true;
        }
        return false;
    }
    // A world UI object's box, through the camera.
    Box ThroughCamera(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        // Corners go from the object's space to the world and then through the camera, because a
        // world object's own units are not pixels.
        const glm::vec2 a = Screen(o.transform().TransformPoint({r.min, 0.0f}));
        const glm::vec2 b = Screen(o.transform().TransformPoint({r.Max(), 0.0f}));
        return {glm::min(a, b), glm::max(a, b)};
    }
};

// The cells with no item whose item's picture would stand inside a screen box.
std::vector<Cell> FreeCellsUnder(FitRun& run, const Box& box) {
    // Empty cells have an entry in tileData with a null record, which is how they are told from
    // places that are not on the board.
    std::vector<Cell> cells;
    for (const auto& [cell, record] : run.User().tileData) {
        const glm::vec2 at = run.ScreenOf(cell);
        if (!record && at.x > box.min.x && at.x < box.max.x && at.y > box.min.y && at.y < box.max.y)
            cells.push_back(cell);
    }
    return cells;
}

// Whether a screen point lies on (or at the edge of) one of the shown tab's buttons.
bool UnderATabButton(engine::Object& holder, glm::vec2 at) {
    std::vector<ButtonScale*> buttons;
    holder.GetAllInChildren(buttons);
    std::vector<engine::Graphic*> graphics;
    // GetAllInChildren adds to the list it is given, so one list gathers the graphics of all the
    // buttons.
    for (ButtonScale* b : buttons) b->object().GetAllInChildren(graphics);
    for (const engine::Graphic* g : graphics) {
        const Box box = FitRun::OnScreen(g->object());
        // Only visible graphics that take touches count. The comparisons include the border, so a
        // cell right at a button's edge is treated as covered by it and is not chosen for a tap.
        if (g->raycastTarget && g->object().ActiveInHierarchy() && at.x >= box.min.x && at.x <= box.max.x &&
            at.y >= box.min.y && at.y <= box.max.y)
            return true;
    }
    return false;
}

TEST(ScreenFit, TheXpMeterBesideTheOpenDrawerCoversNeitherItNorTheCounters) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(Name(size));
        FitRun run("meter", size);
        run.User().activeTasks = {TaskID{5, 1}};
        // Setting this variable adds pictures and a screenshot for looking at by eye; the checks
        // are the same with or without it.
        const bool shots = std::getenv("VM_SHOTS") != nullptr;
        if (shots) run.LoadPictures();
        run.Open();
        // The meter's place is measured before the drawer opens, as the reference for both the
        // slide aside and the return.
        const Box closed = FitRun::OnScreen(run.Find("TopUI/HUD/XpSlide/XpHUD"));
        run.OpenDrawer();
        const Box meter = FitRun::OnScreen(run.Find("TopUI/HUD/XpSlide/XpHUD"));
        const Box drawer = FitRun::OnScreen(run.Find("LeftUI/TaskListDrawer/Shown"));
        if (shots) testing_support::WriteShot(run.H(), "fit-shots", "drawer-open-" + Name(size));
        EXPECT_TRUE(meter.Inside(size)) << meter;
        // Being right of the drawer's right edge is stricter than not overlapping: it also rules
        // out a meter above or below the drawer.
        EXPECT_GT(meter.min.x, drawer.max.x) << "the meter " << meter << " stands clear of the drawer " << drawer;
        EXPECT_GT(meter.min.x, closed.min.x) << "it slides aside";
        for (const char* part : {"TopUI/HUD/EnergyHUD", "TopUI/HUD/EnergyHUD/IconBase", "TopUI/HUD/EnergyHUD/Refill",
                                 "TopUI/HUD/CoinsHUD", "TopUI/HUD/Sound", "TopUI/Population/Bar"}) {
            const engine::Object& o = run.Find(part);
            // A counter that is not on show at this stage cannot be covered, so it is passed over.
            if (!o.ActiveInHierarchy()) continue;
            EXPECT_FALSE(meter.Meets(FitRun::OnScreen(o)))
                << "the meter " << meter << " meets " << part << " " << FitRun::OnScreen(o);
        }
        // The button that opened the drawer also closes it.
        run.TapTruckButton();
        run.H().Advance(0.5);
        const Box back = FitRun::OnScreen(run.Find("TopUI/HUD/XpSlide/XpHUD"));
        EXPECT_NEAR(back.min.x, closed.min.x, 0.5f) << "closing brings it home";
        EXPECT_NEAR(back.min.y, closed.min.y, 0.5f);
    }
}

TEST(ScreenFit, TheOpenDrawerLeavesThePopulationAndTheInfoBarInSight) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(Name(size));
        FitRun run("aside", size);
        run.User().activeTasks = {TaskID{5, 1}};
        // The stored state is written before the scene opens, because the bar takes it up as it
        // starts.
        ZRPlayerPrefs::SetBool(std::string(Prefs::GamePrefs::IsInfoBarOpen), true);
        run.Open();
        const Box barHome = FitRun::OnScreen(run.Find("TopUI/Population/Bar"));
        run.H().Advance(0.5);  // the info bar opens
        // The bar is measured only after it has opened, since its full width at home is the
        // reference for the width beside the drawer.
        const Box infoHome = FitRun::OnScreen(run.Find("InfoBar"));
        run.OpenDrawer();
        run.H().Advance(0.5);
        const Box drawer = FitRun::OnScreen(run.Find("LeftUI/TaskListDrawer/Shown"));
        const Box population = FitRun::OnScreen(run.Find("TopUI/Population/Bar"));
        const Box info = FitRun::OnScreen(run.Find("InfoBar"));
        EXPECT_GT(population.min.x, drawer.max.x) << "the population " << population << ", the drawer " << drawer;
        EXPECT_NEAR(population.min.y, barHome.min.y, 0.5f) << "it keeps its row";
        EXPECT_TRUE(population.Inside(size)) << population;
        EXPECT_GT(info.min.x, drawer.max.x) << "the info bar " << info << ", the drawer " << drawer;
        EXPECT_TRUE(info.Inside(size)) << info;
        // The bar may shrink to make room, but not below its least share of the home width, with
        // half a pixel for rounding. If the share were 0.5 and the home width 400, a width of
        // 199.5 would still pass.
        EXPECT_GE(info.max.x - info.min.x, InfoBarFit::kLeastShare * (infoHome.max.x - infoHome.min.x) - 0.5f)
            << "the info bar " << info << " keeps a readable size beside the drawer; at home " << infoHome;
        // Moving clear of the drawer pushes both toward the right side, so they are also checked
        // against what already stands there.
        for (const char* part : {"RightUI/Shop", "TopUI/HUD/StoreHUD", "TopUI/HUD/XpSlide/XpHUD", "RightUI/PanLock",
                                 "RightUI/RewardQueue"})
            EXPECT_FALSE(info.Meets(FitRun::OnScreen(run.Find(part))) ||
                         population.Meets(FitRun::OnScreen(run.Find(part))))
                << part << " " << FitRun::OnScreen(run.Find(part)) << " meets the info bar " << info
                << " or the population " << population;
        EXPECT_FALSE(info.Meets(FitRun::OnScreen(run.Button().object())))
            << "the truck button " << FitRun::OnScreen(run.Button().object()) << " meets the info bar " << info;
        run.TapTruckButton();
        run.H().Advance(0.8);
        const Box back = FitRun::OnScreen(run.Find("TopUI/Population/Bar"));
        EXPECT_NEAR(back.min.x, barHome.min.x, 0.5f) << "closing brings the population home";
    }
}

TEST(ScreenFit, TheInfoTabNeverHidesTheItemItShows) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(Name(size));
        FitRun run("tab", size);
        run.Open();
        engine::Object& holder = run.Find("RightUI/InfoTab");
        // The place at rest is measured before anything is selected, because showing an item may
        // move the tab.
        const Box rest = FitRun::OnScreen(holder);
        // Every free cell whose item's picture the tab's own place would cover: the board's right corner.
        std::vector<Cell> under;
        for (const auto& [cell, record] : run.User().tileData) {
            const glm::vec2 at = run.ScreenOf(cell);
            if (!record && at.x > rest.min.x && at.x < rest.max.x && at.y > rest.min.y && at.y < rest.max.y)
                under.push_back(cell);
        }
        // At this size the overlap is known to happen, so an empty list would mean the test checks
        // nothing. At the other sizes the list may be empty and the loop below then has no work.
        if (size == glm::ivec2{1140, 640}) {
            EXPECT_FALSE(under.empty()) << "the corner lies under the tab's place";
        }
        for (const Cell cell : under) {
            run.Put(cell, "52-1");
            run.H().Advance(0.1);
            HudManager::Instance()->ShowInfoOnSelection(*run.At(cell));  // as a tap on it does
            run.H().Advance(0.6);
            // A tab that is not shown would pass the next check without proving anything.
            ASSERT_TRUE(holder.Find("Tab")->ActiveSelf());
            const Box tab = FitRun::OnScreen(holder);
            const glm::vec2 at = run.ScreenOf(cell);
            // The item's point on the screen is what must stay visible; the tab may still cover
            // other cells.
            EXPECT_FALSE(at.x > tab.min.x && at.x < tab.max.x && at.y > tab.min.y && at.y < tab.max.y)
                << "the tab " << tab << " over its item at " << at.x << ", " << at.y;
            EXPECT_TRUE(tab.Inside(size)) << tab;
            // Seven seconds on top of the 0.6 above outlast the tab's six and its fade. The next
            // cell then starts with the tab back at its resting place.
            run.H().Advance(7.0);  // the tab fades out and goes home
            EXPECT_NEAR(FitRun::OnScreen(holder).min.x, rest.min.x, 0.5f);
        }
    }
}

TEST(ScreenFit, ATapOnACellUnderTheInfoTabPicksThatCell) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(Name(size));
        // The first run finds a free cell under the tab's place and one under the tab stepped aside for it; the
        // second has items on both and taps the second.
        std::optional<Cell> corner, covered;
        {
            // The inner block ends this run before the second one starts. Only the two cells are
            // carried over, and they hold for the second run because it has the same screen size.
            FitRun run("tab-cells", size);
            run.Open();
            engine::Object& holder = run.Find("RightUI/InfoTab");
            const std::vector<Cell> underRest = FreeCellsUnder(run, FitRun::OnScreen(holder));
            // Where the tab covers no free cell at rest there is nothing to step aside for, so
            // this size is skipped.
            if (underRest.empty()) continue;
            corner = underRest.front();
            run.Put(*corner, "52-1");
            HudManager::Instance()->ShowInfoOnSelection(*run.At(*corner));
            run.H().Advance(0.6);
            // The tab has moved by now, so the cells are looked up against its new place. The
            // corner cell has an item and is no longer free. Cells under a button are left out,
            // because there the tap belongs to the button.
            for (const Cell cell : FreeCellsUnder(run, FitRun::OnScreen(holder)))
                if (!covered && !UnderATabButton(holder, run.ScreenOf(cell))) covered = cell;
            ASSERT_TRUE(covered) << "the stepped tab " << FitRun::OnScreen(holder) << " stands over free cells";
        }
        FitRun run("tab-taps", size);
        run.Put(*corner, "52-1");
        run.Put(*covered, "52-1");
        run.Open();
        engine::Object& holder = run.Find("RightUI/InfoTab");
        // Showing the same corner item brings the tab to the stepped place found in the first run,
        // over the second item.
        HudManager::Instance()->ShowInfoOnSelection(*run.At(*corner));
        run.H().Advance(0.6);
        ASSERT_TRUE(holder.Find("Tab")->ActiveSelf());
        run.H().Tap(run.ScreenOf(*covered));
        run.H().Advance(0.2);
        const InfoTab& view = *holder.Get<InfoTab>();
        ASSERT_TRUE(view.infoBarData);
        // Both items have the same ID, so only the cell can tell which of them is now shown.
        EXPECT_EQ(view.infoBarData->CurrentCell(), covered) << "the tap reached the covered cell's item";
    }
}

TEST(ScreenFit, TheBuildingStoreStandsWholeAboveTheScreensBottomEdge) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(Name(size));
        FitRun run("store", size);
        run.Open();
        ModalMonitor::Instance()->OpenBuildingsStoreModal(0);
        run.H().Advance(0.6);
        engine::Object& store = *ModalMonitor::Instance()->GetModal(std::string(ModalMonitor::kBuildingsStoreModal));
        const Box panel = FitRun::OnScreen(*store.Find("Sheet/Panel"));
        EXPECT_TRUE(panel.Inside(size)) << panel;
        // Inside would accept a panel that touches the bottom edge; this asks for a gap of at
        // least 8 pixels.
        EXPECT_GE(panel.min.y, kEdgeMargin) << "the panel's lower border " << panel << " stands clear of the edge";
        std::vector<engine::Object*> shown{store.Find("Sheet/Tabs"), store.Find("Sheet/Pages")};
        std::vector<BuildingCard*> cards;
        store.GetAllInChildren(cards);
        for (BuildingCard* card : cards)
            if (card->object().ActiveInHierarchy()) shown.push_back(&card->object());
        // The list starts with the tabs and the pages, so more than two entries means that at
        // least one card is visible.
        ASSERT_GT(shown.size(), 2u);
        int lines = 0;
        for (BuildingCard* card : cards) {
            const engine::Label& line = *card->popText.Get();
            // Cards on pages not shown, and cards without this line, are passed over; the count
            // after the loop makes sure that some lines were measured.
            if (!line.object().ActiveInHierarchy()) continue;
            ++lines;
            const float cardWidth = card->object().transform().Rect().size.x;
            // Text that wrapped would need more height than its label has. The half unit allows
            // for rounding.
            EXPECT_LE(line.PreferredSize().y, line.object().transform().Rect().size.y + 0.5f)
                << "\"" << line.text << "\" on one line";
            EXPECT_LE(line.PreferredSize().x, cardWidth) << "\"" << line.text << "\" within its card";
        }
        EXPECT_GT(lines, 0);
        for (engine::Object* o : shown) {  // the row of cards scrolls sideways: only its height must fit
            const Box box = FitRun::OnScreen(*o);
            // The lower edge is held against the panel and the upper one against the screen, so
            // the tabs may rise above the panel.
            EXPECT_TRUE(box.min.y >= panel.min.y && box.max.y <= size.y) << o->Name() << " " << box;
        }
    }
}

TEST(ScreenFit, CustomersAndTheirBubblesStandOnTheScreenClearOfTheBoard) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(Name(size));
        FitRun run("customers", size);
        run.User().truckUnlocked = false;
        run.User().xp = 0;
        // Three open orders bring three customers, the number asserted below.
        run.User().activeTasks = {TaskID{3, 3}, TaskID{3, 2}, TaskID{3, 4}};
        if (std::getenv("VM_SHOTS")) run.LoadPictures();
        run.Open();
        EventMonitor::Instance()->TriggerEvent(events::BringAllCustomers);
        // The customers need time to walk to their places; measured earlier, they would still be
        // on the way.
        run.H().Advance(8.0);
        std::vector<WalkInCustomer*> customers;
        // Customers can stand under different scene roots, so all roots are searched into one
        // list.
        for (const auto& root : run.World().Roots()) root->GetAllInChildren(customers);
        ASSERT_EQ(customers.size(), 3u);
        testing_support::WriteShot(run.H(), "fit-shots", "customers-" + Name(size));
        for (WalkInCustomer* c : customers) {
            SCOPED_TRACE("place " + std::to_string(c->walkInPosIndex));
            const Box bubble = run.ThroughCamera(*c->minTooltip);
            // Taking 8 from the screen's size keeps the margin at the right and the top: at
            // 1140x640 the bubble must end by 1132 and 632. The left margin needs the separate
            // check that follows, as Inside allows a box to start at 0.
            EXPECT_TRUE(bubble.Inside(size - glm::ivec2(kEdgeMargin))) << bubble;
            EXPECT_GT(bubble.min.x, kEdgeMargin) << bubble;
            const glm::vec3 feet = c->transform().Position();
            // Four points stand for the body: the feet, both sides at half height and the top of
            // the head. They are world points, so they can be tested against the cells directly
            // and against the screen through the camera.
            for (const glm::vec3 body : {feet, feet + glm::vec3(-0.3f, 0.5f, 0.0f), feet + glm::vec3(0.3f, 0.5f, 0.0f),
                                         feet + glm::vec3(0.0f, 1.0f, 0.0f)}) {
                EXPECT_FALSE(run.OnTheBoard(body)) << "the body at " << body.x << ", " << body.y;
                const glm::vec2 at = run.Screen(body);
                EXPECT_TRUE(at.x > 0.0f && at.y > 0.0f && at.x < size.x && at.y < size.y) << at.x << ", " << at.y;
            }
            const engine::RectArea r = c->minTooltip->transform().Rect();
            // The bubble's corners are also taken in world space here, since OnTheBoard works in
            // world units and not in pixels.
            for (const glm::vec2 corner :
                 {r.min, r.Max(), glm::vec2(r.min.x, r.Max().y), glm::vec2(r.Max().x, r.min.y)})
                EXPECT_FALSE(run.OnTheBoard(c->minTooltip->transform().TransformPoint({corner, 0.0f})))
                    << "the bubble's corner " << corner.x << ", " << corner.y;
        }
        // Both orders of a pair are checked, six in all for three customers, because one bubble
        // may cover the other's head without the reverse being true.
        for (std::size_t i = 0; i < customers.size(); ++i)
            for (std::size_t j = 0; j < customers.size(); ++j) {
                if (i == j) continue;
                const Box bubble = run.ThroughCamera(*customers[i]->minTooltip);
                // The point at 0.9 lies just below the top of the body, which is taken as 1.0
                // above.
                const glm::vec2 head = run.Screen(customers[j]->transform().Position() + glm::vec3(0.0f, 0.9f, 0.0f));
                EXPECT_FALSE(head.x > bubble.min.x && head.x < bubble.max.x && head.y > bubble.min.y &&
                             head.y < bubble.max.y)
                    << "a bubble over another customer's head";
            }
    }
}

TEST(ScreenFit, ThePopulationAndItsCapacityReadAsOneFigure) {
    FitRun run("population", {1140, 640});
    run.Open();
    engine::Label& count = *run.Find("TopUI/Population/Bar/Track/Population").Get<engine::Label>();
    engine::Label& cap = *run.Find("TopUI/Population/Bar/Track/Capacity").Get<engine::Label>();
    // The capacity must be on show, or the alignment checks would say nothing about what the
    // player reads.
    ASSERT_TRUE(cap.object().ActiveInHierarchy());
    // The count ends at its box's right edge and the capacity starts at its box's left edge. With
    // those edges together, 12 and "/50" read as "12/50" however many digits the count has; any
    // other alignment would open a gap that changes with the number.
    EXPECT_EQ(count.style.horizontal, engine::HorizontalAlign::Right);
    EXPECT_EQ(cap.style.horizontal, engine::HorizontalAlign::Left);
    EXPECT_NEAR(FitRun::OnScreen(count.object()).max.x, FitRun::OnScreen(cap.object()).min.x, 0.5f)
        << "the number ends where \"/\" and the capacity begin";
}

}  // namespace
