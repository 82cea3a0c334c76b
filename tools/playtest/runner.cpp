/*
 * Drives the game through the harness with touches, the back key, absences and restarts, and
 * watches what follows. An action is logged, handed to the harness and charged to the game clock,
 * and the touch actions also charge the play clock while the board stands. Control then passes
 * through AfterFrames, which turns a pending stop signal into an exception, takes pictures of new
 * screens and records new levels. Problems leave as a Failure exception, so a caller must be ready
 * for a throw from nearly any action. The board has to be reached before the saved state can be
 * encoded or the invariants of the board checked.
 */
#include "runner.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <thread>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "board/touch_monitor.h"
#include "checks.h"
#include "core/modals/base_modal.h"
#include "core/modals/modal_monitor.h"
#include "core/task_id.h"
#include "core/ui/button_scale.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "orders/task_monitor.h"
#include "player/save/struct_to_fbs.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "scenes/scene_names.h"

namespace playtest {

namespace {

constexpr std::size_t kKeptActions = 40;
constexpr int kTapFrames = 3;  // a press, a release and the frame after

std::string Point(glm::vec2 p) {
    return fmt::format("({:.0f},{:.0f})", p.x, p.y);
}

// Makes a scene or modal name fit for a file: "Shop (new)" becomes "Shop__new_". The cast matters
// because isalnum is undefined for negative char values.
std::string FileName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return name;
}

volatile std::sig_atomic_t stopSignal = 0;

}  // namespace

// Just stores the number, as a handler may do little more; AfterFrames throws later from ordinary
// code. Zero means that no stop is pending.
void RequestStop(int signal) {
    stopSignal = signal;
}

// The error log becomes the default logger before the harness is built, so that errors logged
// during its construction are caught too. The seed is read from options_, since the parameter has
// already been moved from; this relies on options_ being declared before chance_.
Runner::Runner(RunOptions options) : options_(std::move(options)), chance_(options_.seed) {
    if (options_.dataDir.empty()) {
        options_.dataDir =
            std::filesystem::temp_directory_path() / fmt::format("vellamoor-playtest-{}-{}", options_.seed, ::getpid());
        // A process id can come round again, and a leftover folder would start the run from an old
        // game.
        std::filesystem::remove_all(options_.dataDir);
        ownFolder_ = true;
    }
    if (!options_.shotsDir.empty()) std::filesystem::create_directories(options_.shotsDir);
    errors_ = std::make_shared<ErrorLog>(std::getenv("VM_PLAYTEST_VERBOSE") != nullptr);
    auto logger = std::make_shared<spdlog::logger>("game", errors_);
    logger->set_level(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    app::HarnessOptions h;
    h.dataFolder = options_.dataDir;
    h.seed = options_.seed;
    h.startGame = true;
    h.screen = options_.screen;
    h.framesPerSecond = 1.0 / kFrame;
    harness_ = std::make_unique<app::Harness>(h);
    if (options_.drawEvery > 0 && !engine::OffscreenContext::Shared()) {
        Note("no drawing context here: the frames run undrawn");
        // With zero, Frames takes the undrawn path instead of failing at the first frame that is
        // due to be drawn.
        options_.drawEvery = 0;
    }
}

// The harness goes first, while its logger and data folder still exist. The logger put in place
// afterwards has no sinks, so later messages are dropped.
Runner::~Runner() {
    harness_.reset();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("quiet"));
    if (ownFolder_) {
        // The overload with an error code reports a failed removal without throwing, which would
        // end the program if it came out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(options_.dataDir, ignored);
    }
}

// Keeps the last 40 lines for the report, while actions_ goes on counting past them.
void Runner::Log(const std::string& action) {
    ++actions_;
    log_.push_back(fmt::format("{:9.1f}s {}", gameSeconds_, action));
    if (std::getenv("VM_PLAYTEST_ACTIONS")) std::fprintf(stderr, "%s\n", log_.back().c_str());
    while (log_.size() > kKeptActions) log_.pop_front();
}

void Runner::Note(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// With drawEvery at 3, two frames are stepped and the third is drawn; sinceDrawn_ carries the
// count over from one call to the next. A count of zero or less does nothing, which AfterStartUp
// relies on.
void Runner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (options_.drawEvery > 0 && ++sinceDrawn_ >= options_.drawEvery) {
            sinceDrawn_ = 0;
            if (!harness_->DrawFrame()) Fail("a frame could not be drawn");
        } else {
            harness_->Frames(1);
        }
        gameSeconds_ += kFrame;
        if (OnBoard()) playSeconds_ += kFrame;
        AfterFrames();
    }
}

void Runner::AfterFrames() {
    if (const int signal = stopSignal) {
        stopSignal = 0;  // the report below still draws and steps
        throw Stopped(signal);
    }
    if (!options_.shotsDir.empty() && !inShot_) {
        std::string key = World().ActiveScene();
        if (key.empty()) return;
        if (BaseModal* modal = TopModal()) key += "-" + modal->object().Name();
        // The key goes into the set before the picture is taken, so a screen is shot once. Shoot
        // runs frames and so comes back into this function, where inShot_ keeps it from starting
        // another picture.
        if (shot_.insert(key).second) Shoot(key);
    }
    if (!OnBoard()) return;
    const int level = Level();
    if (level > lastLevel_) {
        // The first level seen is a starting point and not an achievement, so it gets no mark. A
        // leap from 3 to 5 leaves one mark, for 5.
        if (lastLevel_ > 0) {
            levels_.push_back({level, PlayMinutes(), GameMinutes()});
            Note(fmt::format("level {} after {:.1f} minutes of play ({:.1f} of game time), batch {}", level,
                             PlayMinutes(), GameMinutes(), Batch()));
        }
        lastLevel_ = level;
    }
}

void Runner::Shoot(const std::string& name) {
    inShot_ = true;
    // Let the screen come in before the picture: a modal punches in for a third of a second.
    Frames(30);
    if (!harness_->Screenshot(options_.shotsDir / (FileName(name) + ".png"))) Fail("no picture could be drawn");
    gameSeconds_ += kFrame;
    inShot_ = false;
}

// The harness steps these frames itself, so the clocks are moved by hand: 3 frames at 1/30 s make
// 0.1 s. OnBoard is asked after the touch, so a tap that leaves the board adds nothing to the play
// time.
void Runner::Tap(glm::vec2 at, const std::string& what) {
    Log("tap " + what + " " + Point(at));
    harness_->Tap(at);
    gameSeconds_ += kTapFrames * kFrame;
    if (OnBoard()) playSeconds_ += kTapFrames * kFrame;
    AfterFrames();
}

// Calls the harness twice rather than Tap, because the AfterFrames between two Taps could stop for
// a picture and pull the touches a second apart.
void Runner::DoubleTap(glm::vec2 at, const std::string& what) {
    Log("double tap " + what + " " + Point(at));
    harness_->Tap(at);
    harness_->Tap(at);
    gameSeconds_ += 2 * kTapFrames * kFrame;
    if (OnBoard()) playSeconds_ += 2 * kTapFrames * kFrame;
    AfterFrames();
}

void Runner::Drag(glm::vec2 from, glm::vec2 to, const std::string& what, double seconds) {
    Log("drag " + what + " " + Point(from) + " to " + Point(to));
    harness_->Drag(from, to, seconds);
    gameSeconds_ += seconds + kTapFrames * kFrame;
    if (OnBoard()) playSeconds_ += seconds + kTapFrames * kFrame;
    AfterFrames();
}

void Runner::Pinch(glm::vec2 centre, float fromGap, float toGap) {
    Log(fmt::format("pinch at {} from {:.0f} to {:.0f}", Point(centre), fromGap, toGap));
    harness_->Pinch(centre, fromGap, toGap);
    gameSeconds_ += 0.35;
    if (OnBoard()) playSeconds_ += 0.35;
    AfterFrames();
}

void Runner::Back() {
    Log("back key");
    harness_->Back();
    gameSeconds_ += kFrame;
    AfterFrames();
}

// The absence counts as game time but not as play. The two frames let the game run on after the
// return before the caller looks at it.
void Runner::Away(double seconds, const std::string& why) {
    Log(fmt::format("to the background for {:.0f}s ({})", seconds, why));
    harness_->Background(seconds);
    gameSeconds_ += seconds;
    Frames(2);
}

// Unlike Away, the game gets no trip to the background here; it just finds a later time at its
// next frame.
void Runner::ClockJump(double seconds) {
    Log(fmt::format("the clock leaps {:.0f}s", seconds));
    harness_->Clock().Advance(seconds);
    gameSeconds_ += seconds;
    Frames(2);
}

void Runner::Wait(double seconds) {
    // Rounds to the nearest frame, so a quotient a hair under 60 still gives 60 frames for 2
    // seconds.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

// Needs a loaded user, so call it on the board. The bytes are copied out because the builder dies
// on return.
std::vector<std::uint8_t> Runner::EncodeState() {
    const flatbuffers::FlatBufferBuilder fbb = StructToFbs::GetGamePlayDataFBSFromUser(*User());
    return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

// Off the board there is no state to compare, so the game is just started again. On the board a
// saved quit is compared with what loads, while a kill is not, as progress since the last save may
// be lost.
void Runner::Restart(bool save) {
    if (!OnBoard()) {
        Log(save ? "quit" : "killed");
        if (save)
            harness_->Restart();
        else
            harness_->Kill();
        ReachBoard();
        return;
    }
    std::string saved;
    std::int32_t savedEnergy = 0;
    if (save) {
        // The phone puts the game in the background before it closes it, and the game saves then.
        Away(0.0, "closing the game");
        saved = SavedStateText(EncodeState(), &savedEnergy);
        Log("quit");
        harness_->Restart();
    } else {
        Log("killed");
        harness_->Kill();
    }
    // The comparison comes before AfterStartUp, as further frames could change the loaded state
    // and look like a bad load.
    RunToBoard();
    if (save) {
        std::int32_t loadedEnergy = 0;
        const std::string loaded = SavedStateText(EncodeState(), &loadedEnergy);
        if (const std::string d = FirstDifference(saved, loaded); !d.empty())
            Fail("the game loaded is not the game saved: " + d);
        // Energy is compared apart from the rest because it may grow meanwhile: 40 to 42 passes,
        // 40 to 39 fails.
        if (loadedEnergy < savedEnergy)
            Fail(fmt::format("the energy went from {} to {} over a restart", savedEnergy, loadedEnergy));
    }
    AfterStartUp();
    Wait(2.0);
    CheckLog();
}

// A folder of the runner's own is deleted by the destructor, so saving into it would be pointless.
void Runner::Close() {
    if (ownFolder_ || !OnBoard()) return;
    Away(0.0, "closing the game");
}

void Runner::RunToBoard() {
    startedAt_ = gameSeconds_;
    // The start-up talks to the router over real sockets: give them a breath between frames, long enough that the
    // answers come in the same frames from run to run.
    for (int frame = 0; !OnBoard(); ++frame) {
        // Counted in game time: 120 seconds are about 3600 frames, however long the sleeps below
        // take.
        if (frame * kFrame > kBoardPatience) Fail("the start-up did not reach the board");
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void Runner::AfterStartUp() {
    // If the start-up began at 100 s and the board stood at 103.5 s, about 135 frames remain up to
    // 108 s. A start-up longer than the span gives a negative count, and no frames run.
    Frames(static_cast<int>(std::ceil((startedAt_ + kStartUpSpan - gameSeconds_) / kFrame)));
}

void Runner::ReachBoard() {
    RunToBoard();
    AfterStartUp();
    Wait(2.0);
    CheckLog();
}

// Callers dereference User() once this holds, so both halves of the test are needed.
bool Runner::OnBoard() {
    return World().ActiveScene() == scenes::kMergeBoardScene && User() != nullptr;
}

UserData* Runner::User() {
    auto* users = UserMonitor::Instance();
    return users ? users->userData.get() : nullptr;
}

int Runner::Level() {
    auto* users = UserMonitor::Instance();
    return users && users->userData ? users->GetCurrentLevel() : 0;
}

// Takes the first active task with a positive batch number; 0 means there is none, or no user.
int Runner::Batch() {
    UserData* user = User();
    if (!user) return 0;
    for (const TaskID& task : user->activeTasks)
        if (task.batchID > 0) return task.batchID;
    return 0;
}

// Without a camera the point is (-1,-1), which Visible rejects, so Reaches fails too.
glm::vec2 Runner::ScreenOf(glm::vec3 world) {
    const engine::Camera* cam = TouchMonitor::State().cam.Get();
    return cam ? cam->WorldToScreen(world) : glm::vec2(-1.0f);
}

bool Runner::Visible(glm::vec2 at, float margin) const {
    return at.x > margin && at.y > margin && at.x < options_.screen.x - margin && at.y < options_.screen.y - margin;
}

// The midpoint of two opposite corners stays the middle under rotation and scaling. The result is
// a screen point just for objects laid out in screen coordinates; TouchPoint covers the others.
glm::vec2 Runner::Centre(const engine::Object& o) {
    const engine::RectArea r = o.transform().Rect();
    const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
    const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
    return (glm::vec2(a) + glm::vec2(b)) * 0.5f;
}

// Only the front hit counts, so a control under a modal is out of reach. Walking up the parents
// lets a hit on a button's label count for the button.
bool Runner::Reaches(glm::vec2 at, const engine::Object& target) {
    if (!Visible(at, 2.0f)) return false;
    const auto hits = World().GetSystem<engine::EventSystem>().RaycastAll(at);
    if (hits.empty() || !hits.front().object) return false;
    for (const engine::Object* o = hits.front().object.Get(); o; o = o->Parent())
        if (o == &target) return true;
    return false;
}

// Tries the interface reading first, then the object's position at rising heights through the
// camera, then its rectangle's middle taken as a world point. Gives nothing when the object is
// covered or off the screen at all of them.
std::optional<glm::vec2> Runner::TouchPoint(const engine::Object& o) {
    const glm::vec2 centre = Centre(o);
    if (Reaches(centre, o)) return centre;
    const glm::vec3 at = o.transform().Position();
    for (float lift : {0.0f, 0.3f, 0.6f, 1.0f, 1.5f}) {
        const glm::vec2 p = ScreenOf(at + glm::vec3(0.0f, lift, 0.0f));
        if (Reaches(p, o)) return p;
    }
    const glm::vec2 p = ScreenOf(glm::vec3(centre, 0.0f));
    if (Reaches(p, o)) return p;
    return std::nullopt;
}

std::vector<Runner::Control> Runner::Controls(engine::Object& root) {
    std::vector<engine::Object*> pressable;
    std::vector<engine::Button*> buttons;
    root.GetAllInChildren(buttons);
    for (engine::Button* b : buttons)
        if (b->IsInteractable()) pressable.push_back(&b->object());
    std::vector<ButtonScale*> scaled;
    root.GetAllInChildren(scaled);
    for (ButtonScale* b : scaled)
        if (b->enable && b->ActiveAndEnabled()) pressable.push_back(&b->object());
    std::vector<Control> out;
    for (engine::Object* o : pressable) {
        // An object carrying both kinds of button would otherwise be listed twice.
        if (std::any_of(out.begin(), out.end(), [o](const Control& c) { return c.object == o; })) continue;
        if (const auto at = TouchPoint(*o)) out.push_back({o, *at});
    }
    return out;
}

BaseModal* Runner::TopModal() {
    ModalMonitor* modals = ModalMonitor::Instance();
    if (!modals || !modals->IsModalOpen()) return nullptr;
    const std::int32_t top = modals->GetTopModalIndex();
    std::vector<BaseModal*> all;
    for (const auto& root : World().Roots()) root->GetAllInChildren(all);
    for (BaseModal* m : all)
        if (modals->GetModalIndex(*m) == top) return m;
    return nullptr;
}

void Runner::CheckLog() {
    const std::vector<std::string> errors = errors_->Take();
    if (!errors.empty()) Fail("the game logged an error: " + errors.front());
}

// The log is checked even off the board; the other checks need a user. The first problem found
// throws, so the later ones go unreported.
void Runner::Check() {
    CheckLog();
    if (!OnBoard()) return;
    if (const std::string p = BalanceProblem(*User()); !p.empty()) Fail(p);
    if (ItemManager* registry = ItemManager::Instance()) {
        if (const std::string p = BoardProblem(*User(), *registry, World()); !p.empty()) Fail(p);
    }
}

void Runner::Fail(const std::string& why) {
    throw Failure(why);
}

nlohmann::json Runner::Report(const std::string& mode, const std::string& result) const {
    nlohmann::json j;
    j["mode"] = mode;
    j["result"] = result;
    j["seed"] = options_.seed;
    j["level"] = lastLevel_;
    // Batch and User are not const, though they change nothing in the runner.
    auto* self = const_cast<Runner*>(this);
    j["batch"] = self->Batch();
    j["play_minutes"] = std::round(PlayMinutes() * 10.0) / 10.0;
    j["game_minutes"] = std::round(GameMinutes() * 10.0) / 10.0;
    j["actions"] = actions_;
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelMark& m : levels_)
        levels.push_back({{"level", m.level},
                          {"play_minutes", std::round(m.playMinutes * 10.0) / 10.0},
                          {"game_minutes", std::round(m.gameMinutes * 10.0) / 10.0}});
    j["levels"] = levels;
    if (UserData* user = self->User()) {
        j["coins"] = user->coins;
        j["gems"] = user->gems;
        j["energy"] = user->energy;
    }
    return j;
}

}  // namespace playtest
