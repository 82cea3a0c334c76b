#pragma once
// The first scene's component: the start-up road of the game. It shows the splash, then the loading bar and the
// player's game code; it reads the configuration, starts the router link and the analytics, and waits for the
// configuration to be in step with the server. Then it has the player state made and loads the board scene. A
// router that wants a newer game, or is under maintenance, stops the road with a blocking panel whose one button
// opens the game's store page or quits.
#include <cstdint>
#include <memory>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

class LoadingScene : public GameComponent {
public:
    // The splash: shown this long after the first frame, then this long before the loading starts.
    static constexpr double kSplashDelaySeconds = 0.3;
    static constexpr double kSplashSeconds = 2.2;
    // The link starts this long after the loading has.
    static constexpr double kConnectDelaySeconds = 1.0;
    // While waiting for the server the bar gains this share a second, for this many seconds at most.
    static constexpr float kShareASecond = 0.2f;
    static constexpr std::int32_t kLastWaitingStep = 4;
    static constexpr float kBarStepSeconds = 0.2f;
    static constexpr float kBarLoadStepSeconds = 0.01f;
    // A scene load reports this progress when it is ready to replace the scene.
    static constexpr float kLoadReadyProgress = 0.9f;

    // Layout, set by the template.
    engine::Handle<engine::Transform> loadingBar;  // the fill; its width shows the progress
    engine::Handle<engine::Label> gameCodeText;
    engine::Handle<engine::Object> errorPanel;
    engine::Handle<engine::Label> errorTitle;
    engine::Handle<engine::Label> errorMessage;
    engine::Handle<engine::Label> errorButtonText;
    engine::Handle<engine::Object> splash;
    engine::Handle<engine::Animator> splashAnimator;
    engine::Handle<engine::Object> noInternet;
    bool showSplashScreen = true;
    // Bar sizes in bar units, and the design pixels of one unit.
    float sliderMinWidth = 8.0f;
    float sliderMaxWidth = 202.0f;
    float sliderHeight = 9.5f;
    float barUnitPixels = 3.0f;

    // Run-time state.
    ErrorInfoCode errorInfoCode = ErrorInfoCode::None;
    bool waitingForServer = false;
    std::int32_t sec = 0;
    float percent = 0.0f;  // the share of the bar reached while waiting
    float curSliderWidth = 0.0f;

    // The error panel's button: the store page for a forced update, quitting for maintenance.
    void OnErrorButton();
    // Whether the board scene has been asked for.
    bool BoardRequested() const { return boardLoad_ != nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FirstFrame();
    void Load();
    engine::Routine ConnectAfterDelay();
    engine::Routine WaitingBar();
    engine::Routine SceneLoad();
    void OnUserGet();
    void OnError(const EventDataErrorInfoCode& info);
    void SetBarWidth(float width, float seconds);
    void ShowNoInternet();
    void LogSceneLoaded();

    engine::Tween barTween_;  // the bar's last width change; the next one replaces it
    std::shared_ptr<engine::SceneLoad> boardLoad_;
    bool sceneLoadLogged_ = false;
};
