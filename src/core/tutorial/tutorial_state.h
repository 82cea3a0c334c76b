#pragma once
// The tutorial's class-wide state. The board, the orders, the town and the interface read and set it directly:
// the step flags, whether an install step is playing, and the building-store tab that a step points at. It is
// kept per run; the tutorial controller rebuilds the step map with its start values each time it is made, while
// the two flags live on until the run ends.
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

// The keys of the step map.
struct TutorialID {
    static constexpr const char* wheatTut = "WheatTutorial";
    static constexpr const char* wheatTimer = "WheatTimer";
    static constexpr const char* task1 = "task1";
    static constexpr const char* task2 = "task2";
    static constexpr const char* task3 = "task3";
    static constexpr const char* cowShedInstall = "CowShedInstall";
    static constexpr const char* cowShedUse = "CowShedUse";
    static constexpr const char* closeCowShed = "CloseCowShed";
    static constexpr const char* bakeryInstall = "BakeryInstall";
    static constexpr const char* houseInstall = "HouseInstall";
    static constexpr const char* truckButton = "TruckButton";
    static constexpr const char* schoolInstall = "SchoolInstall";
    static constexpr const char* mechFactoryInstall = "MechFactoryInstall";
    static constexpr const char* mechFactoryUse = "MechFactoryUse";
    static constexpr const char* levelUpRewards = "LevelUpRewards";
    static constexpr const char* missingWheatItem = "MissingWheatItem";
    static constexpr const char* missingMilkItem = "MissingMilkItem";
    static constexpr const char* cornFieldInstall = "CornInstall";
    static constexpr const char* truckRepair = "TruckRepair";
    static constexpr const char* stuckUser = "StuckUser";
};

class TutorialState {
public:
    // This run's state; the step map holds its start values until the controller rebuilds it.
    static TutorialState& Get();

    // Whether a step is on. Every key of TutorialID exists; an unknown one is off.
    bool Step(const std::string& id) const;
    void SetStep(const std::string& id, bool on);
    // Whether the step is on, turning it off.
    bool TakeStep(const std::string& id);
    // Replaces the step map with the twenty steps at their start values, in their fixed order.
    void ResetSteps();
    const tsl::ordered_map<std::string, bool>& Steps() const { return activeTutorials_; }

    // An install step (bakery, house, school) is scheduled and its store mask not yet dismissed.
    bool tutorialPlaying = false;
    // The building-store section the store-button step points at, 0 for none.
    std::int32_t selectedSection = 0;

    TutorialState();

private:
    tsl::ordered_map<std::string, bool> activeTutorials_;
};
