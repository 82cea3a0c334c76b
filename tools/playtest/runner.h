#pragma once
// The real game on a simulated clock, played only the way a person plays it: touches, the back key, and leaving
// the game and coming back. The runner keeps the last actions for the report of a failure, counts the minutes
// spent on the board, checks the game's invariants as it goes, and writes a picture of each screen it meets.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "app/harness.h"

class UserData;
class BaseModal;
namespace engine {
class Object;
}

namespace playtest {

struct RunOptions {
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;   // empty: a fresh folder, removed at the end
    std::filesystem::path shotsDir;  // empty: no pictures
    glm::ivec2 screen{1140, 640};
    // Every so many frames that the game runs untouched, one is drawn, as on a phone; 0: none is. Drawing is
    // the costliest part of a frame under the sanitizers, and once in a while is enough to run every drawing path.
    int drawEvery = 0;
};

// A run that cannot go on: stuck, or an invariant broken.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The run was asked to stop from outside (a signal) and ends where it stands.
class Stopped : public Failure {
public:
    explicit Stopped(int signal) : Failure("stopped by signal " + std::to_string(signal)), signal(signal) {}
    int signal;
};

// Asks the run to stop at its next frame; safe to call from a signal handler.
void RequestStop(int signal);

class ErrorLog;

class Runner {
public:
    // The game runs at 30 frames a second here: half the cost of 60 under the sanitizers, and as fine for touches.
    static constexpr double kFrame = 1.0 / 30.0;
    static constexpr double kBoardPatience = 120.0;  // game seconds the start-up may take
    static constexpr double kStartUpSpan = 8.0;      // game seconds from a start to the first action, at least

    explicit Runner(RunOptions options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    app::Harness& H() { return *harness_; }
    engine::World& World() { return harness_->World(); }
    std::mt19937_64& Chance() { return chance_; }
    const RunOptions& Options() const { return options_; }

    // What a person does. Each is written to the action log.
    void Tap(glm::vec2 at, const std::string& what);
    void DoubleTap(glm::vec2 at, const std::string& what);
    void Drag(glm::vec2 from, glm::vec2 to, const std::string& what, double seconds = 0.3);
    void Pinch(glm::vec2 centre, float fromGap, float toGap);
    void Back();
    // Leaves the game for `seconds` and comes back.
    void Away(double seconds, const std::string& why);
    // The clock leaps forward under a running game (a stalled phone, a changed device time).
    void ClockJump(double seconds);
    // Lets the game run with no touch.
    void Wait(double seconds);
    // Quits and starts again; with `save` the game goes to the background first, as a phone closes it, and
    // without it the run is killed. The saved state is checked against the state the new run loads.
    void Restart(bool save);
    // Ends the run in a data folder of the caller's as a phone closes the game: a trip to the background, where
    // the game saves, so the folder holds the game as it was left.
    void Close();

    // Runs the start-up until the board scene stands and its first modals may open. Fails when it does not.
    void ReachBoard();
    bool OnBoard();

    // The screen point of a world point, and whether a person can see it there.
    glm::vec2 ScreenOf(glm::vec3 world);
    bool Visible(glm::vec2 at, float margin = 24.0f) const;
    // The middle of an interface object on the screen.
    static glm::vec2 Centre(const engine::Object& o);
    // Whether a touch at `at` reaches `target` (or one of its children) first.
    bool Reaches(glm::vec2 at, const engine::Object& target);
    // The pressable controls under `root` (buttons of either kind) that can be used and that a touch reaches, with
    // the point to touch, in the order they stand.
    struct Control {
        engine::Object* object;
        glm::vec2 at;
    };
    std::vector<Control> Controls(engine::Object& root);
    // A point that a touch on the object reaches first: its middle on the screen, or its world point (or a little
    // above it, where a picture stands) seen through the camera.
    std::optional<glm::vec2> TouchPoint(const engine::Object& o);
    // The open modal on top, if any.
    BaseModal* TopModal();

    UserData* User();
    int Level();
    int Batch();
    double PlayMinutes() const { return playSeconds_ / 60.0; }
    double GameMinutes() const { return gameSeconds_ / 60.0; }
    int Actions() const { return actions_; }

    // Every invariant that must hold while nothing moves: the board's bookkeeping, the balances, the log.
    void Check();
    // The log has no error since the last look.
    void CheckLog();
    // Fails the run with the reason; the report has the seed and the last actions.
    [[noreturn]] void Fail(const std::string& why);
    void Note(const std::string& line);

    // The level reached and when, for the report.
    struct LevelMark {
        int level;
        double playMinutes;
        double gameMinutes;
    };
    const std::vector<LevelMark>& Levels() const { return levels_; }
    nlohmann::json Report(const std::string& mode, const std::string& result) const;
    std::vector<std::string> LastActions() const { return {log_.begin(), log_.end()}; }

private:
    void Frames(int count);
    void RunToBoard();
    // The frames that the start-up's answers take may vary from run to run: the run goes on a fixed span of game
    // time after the start-up began, so that a seed's run repeats.
    void AfterStartUp();
    void Log(const std::string& action);
    void AfterFrames();
    void Shoot(const std::string& name);
    std::vector<std::uint8_t> EncodeState();

    RunOptions options_;
    bool ownFolder_ = false;
    double startedAt_ = 0.0;  // game seconds at which the latest start-up began
    std::shared_ptr<ErrorLog> errors_;
    std::unique_ptr<app::Harness> harness_;
    std::mt19937_64 chance_;
    std::deque<std::string> log_;
    double playSeconds_ = 0.0;
    double gameSeconds_ = 0.0;
    int actions_ = 0;
    int lastLevel_ = 0;
    std::vector<LevelMark> levels_;
    std::set<std::string> shot_;
    bool inShot_ = false;
    int sinceDrawn_ = 0;
};

}  // namespace playtest
