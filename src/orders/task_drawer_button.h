#pragma once
// The HUD's truck button. It opens and closes the orders drawer, moving itself, the XP meter and the population
// bar aside while the drawer is open, and carries a badge with the number of orders ready to deliver. While the
// truck is locked it is grey and answers a tap with the truck's state instead. Whoever raises "onclick-bulletin" or
// "close-bulletin" opens or closes the drawer through it.
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "orders/meter_aside.h"

class TaskListDrawer;
class UserData;

class TaskDrawerButton : public GameComponent {
public:
    static constexpr float kTapVolume = 0.27f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float taskDrawerOpenTime = 0.25f;  // seconds the drawer takes to slide; the town waits on it
    static constexpr float kXpMeterSlideSeconds = 0.35f;
    static constexpr float kDrawerTuck = 45.0f;  // design pixels of the open drawer left under the screen's edge
    static constexpr std::int32_t kShowTaskAnimLastBatch = 3;
    static constexpr std::string_view kTruckRepairingText = "Truck is getting repaired!";
    static constexpr std::string_view kTruckUnlocksText = "Truck Unlocks at Level ";
    static constexpr std::string_view kTruckButtonStep = "TruckButton";

    // Class-wide for the run.
    struct Shared {
        bool bulletinOpen = false;  // the drawer is open or opening; read by the town's bulletin board
    };
    static Shared& State();

    // Set by the template.
    engine::Handle<engine::Label> taskCount;  // the badge's number; its object's parent is the badge
    engine::Handle<TaskListDrawer> taskListDrawer;
    engine::Handle<engine::Object> xpHudRect;  // the XP meter, moved with the button; none when the HUD has none
    MeterAside meterAside;  // where the meter and the population bar stand clear of the HUD beside an open panel
    // What slides of the population bar; none when the HUD has none.
    engine::Transform* PopulationHolder() const;
    engine::Handle<engine::UiImage> buttonImage;
    glm::vec2 closePos{60.0f, 60.0f};  // the button's anchored position with the drawer closed
    glm::vec2 openPos{370.0f, 60.0f};  // and open

    UserData* user = nullptr;
    bool btnDisabled = false;  // the button refuses to open the drawer
    engine::Sequence animSequence;
    glm::vec3 defaultScale{1.0f};

    // The button's own tap: toggles the drawer.
    void OnClickBulletinButton(bool playSound);
    // Opens the drawer, or tells why the truck cannot take orders yet.
    void OnClickBulletinOpen();
    void CloseBulletin();
    // Recounts the badge: the orders whose items are all on the board.
    void OnItemChange();
    // The truck has been repaired: the button works from now on.
    void OnTruckUnlock();
    // Pulses the button until it is tapped, as a hint.
    void StartAnimSequenceForTap();
    // The number the badge shows.
    int ReadyCount() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static constexpr float kHintScale = 1.2f;
    static constexpr float kHintGrowSeconds = 0.22f;
    static constexpr float kHintShrinkSeconds = 0.55f;
    static constexpr float kTruckCamTime = 0.3f;
    static constexpr float kTruckCamZoom = 3.0f;

    void SetLook(bool usable);
    void StopHint();
    engine::Tween slide_, buttonSlide_, meterSlide_, populationSlide_;
};
