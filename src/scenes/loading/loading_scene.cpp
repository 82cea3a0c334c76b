/*
 * Runs the start-up as a chain of timed routines and event handlers: the first frame leads through
 * the splash to Load, and after a delay to the connection and a bar that creeps while it waits.
 * The synced configuration ends that wait and starts the board's load, during which the bar covers
 * its remaining share. The error code is the gate shared by these steps: set before the sync, it
 * keeps the load from starting; set later, it makes the error handler try to cancel a load still
 * under way.
 */
#include "scenes/loading/loading_scene.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "config/config_monitor.h"
#include "core/atlas/sprite_atlas_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "net/packet_manager.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_monitor.h"
#include "scenes/scene_names.h"

namespace {

constexpr const char* kSplashFlag = "splash";
// The waiting bar runs under this name so that OnUserGet can stop it alone.
constexpr const char* kBarRoutine = "LoadingBar";
constexpr const char* kStoreLink = "market://details?id=";
constexpr const char* kGameCodePrefix = "GameCode : ";

struct PanelTexts {
    const char* title;
    const char* message;
    const char* button;
};

// The texts are static, so the returned pointer stays valid. Null, for no error, tells OnError to
// leave the panel as it is.
const PanelTexts* TextsFor(ErrorInfoCode code) {
    static constexpr PanelTexts kForceUpdate{
        "Update Game", "You're using an outdated version of the game. please update the app and start a new game",
        "Open App Store"};
    static constexpr PanelTexts kMaintenance{"Server under maintenance",
                                             "Server under maintenance. Please try again later", "Close app"};
    switch (code) {
        case ErrorInfoCode::ForceUpdate: return &kForceUpdate;
        case ErrorInfoCode::ServerMaintenance: return &kMaintenance;
        case ErrorInfoCode::None: break;
    }
    return nullptr;
}

void LogEvent(const std::string& name) {
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(name);
}

}  // namespace

void LoadingScene::Awake() {
    if (auto* atlases = SpriteAtlasMonitor::Instance()) atlases->Initialise();
}

void LoadingScene::OnEnable() {
    Listen(events::ConfigsSynced, &LoadingScene::OnUserGet);
    Listen(events::ShowErrorInfo, &LoadingScene::OnError);
}

void LoadingScene::Start() {
    StartRoutine(FirstFrame());
}

engine::Routine LoadingScene::FirstFrame() {
    // The social-network service of a phone is started here; this build has none.
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->Initialize();
    // With the splash, Load runs 0.3 + 2.2 = 2.5 seconds after this point; without it, at once.
    if (showSplashScreen) {
        co_await engine::Seconds(kSplashDelaySeconds);
        if (splash) splash->SetActive(true);
        if (splashAnimator) splashAnimator->SetBool(kSplashFlag, true);
        co_await engine::Seconds(kSplashSeconds);
    }
    Load();
}

void LoadingScene::Load() {
    LogEvent("loading_start");
    if (splash) splash->SetActive(false);
    run_host::Device().KeepScreenAwake(true);
    if (auto* modals = ModalMonitor::Instance()) modals->Reload();

    curSliderWidth = sliderMinWidth;
    SetBarWidth(sliderMinWidth, 0.0f);
    // An error may already have come during the splash; its panel must then stay up.
    if (errorPanel && errorInfoCode == ErrorInfoCode::None) errorPanel->SetActive(false);

    const std::string gameCode =
        run_host::Preferences().GetString(std::string(Prefs::NetworkPrefs::GameCode), std::string());
    if (gameCodeText) {
        gameCodeText->object().SetActive(!gameCode.empty());
        gameCodeText->SetText(kGameCodePrefix + gameCode);
    }
    ShowNoInternet();
    StartRoutine(ConnectAfterDelay());
}

engine::Routine LoadingScene::ConnectAfterDelay() {
    co_await engine::Seconds(kConnectDelaySeconds);
    // Set before the calls that can bring the sync. OnUserGet clears it, and a WaitingBar started
    // after that ends at its first test; set any later, it would undo the clearing.
    waitingForServer = true;
    ConfigMonitor::Instance()->Initialize();
    UserMonitor::ListenToUserService();
    Networking::PacketManager::Connect();
    LogEvent("conn_req");
    StartRoutine(WaitingBar(), kBarRoutine);
}

void LoadingScene::Update() {
    ShowNoInternet();
}

void LoadingScene::ShowNoInternet() {
    if (!noInternet) return;
    const platform::Settings* settings = run_host::Current().settings;
    const bool reachable = run_host::Device().IsReachable(settings ? settings->routerHost : std::string());
    // Equal values mean the sign is wrong: shown while reachable, or hidden while not. Only then
    // is it switched, although this is polled every frame.
    if (noInternet->ActiveSelf() == reachable) noInternet->SetActive(!reachable);
}

// Steps 1 to 4 take the bar to 0.2, 0.4, 0.6 and 0.8 of its full width, 161.6 of 202 units at the
// last. It then rests there, leaving the final fifth to the scene load.
engine::Routine LoadingScene::WaitingBar() {
    sec = 0;
    curSliderWidth = sliderMinWidth;
    while (waitingForServer) {
        sec += 1;
        percent = static_cast<float>(sec) * kShareASecond;
        SetBarWidth(sliderMaxWidth * percent, kBarStepSeconds);
        if (sec == kLastWaitingStep) break;
        co_await engine::Seconds(1.0);
    }
}

void LoadingScene::SetBarWidth(float width, float seconds) {
    curSliderWidth = width;
    if (!loadingBar) return;
    const glm::vec2 size = glm::vec2(width, sliderHeight) * barUnitPixels;
    // An earlier tween still running would go on writing the size over the new one, so it ends
    // first, also when the width is set at once.
    barTween_.Kill();
    if (seconds <= 0.0f) {
        loadingBar->SetSizeDelta(size);
    } else {
        barTween_ = engine::Tweens(*this).Size(*loadingBar, size, seconds);
    }
}

void LoadingScene::OnUserGet() {
    waitingForServer = false;
    LogEvent("conn_acc");
    // The player state is made even when an error code then blocks the board, and before the
    // waitlist resumes.
    if (auto* users = UserMonitor::Instance()) users->InitializeUserOnConfigSync();
    if (auto* waitlist = WaitlistMonitor::Instance()) waitlist->Resume();
    // From here percent must stand still, as SceneLoad measures its own share from it.
    StopRoutine(kBarRoutine);
    if (errorInfoCode != ErrorInfoCode::None) {
        // Nothing goes past the panel: the player must update the game or come back later.
        spdlog::warn("* * * the board is not loaded past the error panel");
        return;
    }
    StartRoutine(SceneLoad());
}

engine::Routine LoadingScene::SceneLoad() {
    // OnError can cancel only a load that exists, so a code set before this point is caught here.
    if (errorInfoCode != ErrorInfoCode::None) co_return;
    LogEvent("scene_load");
    spdlog::info("* * * loading {}", scenes::kMergeBoardScene);
    boardLoad_ = world().LoadScene(scenes::kMergeBoardScene);
    while (!boardLoad_->done) {
        // The load fills what the wait left over. After two waiting steps percent is 0.4; a
        // progress of 0.45 gives p = 0.5, so the bar stands at 0.4 + 0.5 * 0.6 = 0.7, or 141.4
        // units.
        const float p = std::clamp(boardLoad_->progress / kLoadReadyProgress, 0.0f, 1.0f);
        SetBarWidth(sliderMaxWidth * (percent + p * (1.0f - percent)), kBarLoadStepSeconds);
        co_await engine::NextFrame();
    }
    SetBarWidth(sliderMaxWidth, 0.0f);
    LogSceneLoaded();
}

void LoadingScene::OnDestroy() {
    // The board replaces this scene as its load completes.
    if (boardLoad_) LogSceneLoaded();
}

void LoadingScene::LogSceneLoaded() {
    // SceneLoad and OnDestroy can both get here for one load; the flag lets the event out once.
    if (sceneLoadLogged_) return;
    sceneLoadLogged_ = true;
    LogEvent("scene_load_end");
}

void LoadingScene::OnError(const EventDataErrorInfoCode& info) {
    errorInfoCode = info.code;
    // The cancel comes last in the test, so it is tried only on an unfinished load. If it is
    // refused, the routines run on and the panel is still shown.
    if (errorInfoCode != ErrorInfoCode::None && boardLoad_ && !boardLoad_->done && world().CancelSceneLoad()) {
        // The sync came in the same frame: the board asked for is not built past the panel.
        spdlog::warn("* * * the board is not loaded past the error panel");
        // SceneLoad reads boardLoad_ every frame, so the routines must stop before the pointer is
        // cleared.
        StopAllRoutines();
        boardLoad_.reset();
    }
    const PanelTexts* texts = TextsFor(errorInfoCode);
    if (!texts || !errorPanel) return;
    if (errorTitle) errorTitle->SetText(texts->title);
    if (errorMessage) errorMessage->SetText(texts->message);
    if (errorButtonText) errorButtonText->SetText(texts->button);
    errorPanel->SetActive(true);
}

// Acts on the code held at the press, so a later error changes what the button does. The panel is
// not closed here, and the store page can be opened again.
void LoadingScene::OnErrorButton() {
    switch (errorInfoCode) {
        case ErrorInfoCode::ForceUpdate:
            spdlog::warn("* * * ForceUpdate");
            run_host::Device().OpenLink(kStoreLink + run_host::Device().AppIdentifier());
            break;
        case ErrorInfoCode::ServerMaintenance:
            spdlog::warn("* * * ServerMaintenance");
            run_host::Device().Quit();
            break;
        case ErrorInfoCode::None: break;
    }
}
