/*
 * Holds the tutorial's step flags in an insertion-ordered map, filled at construction and again on
 * each reset. Reading goes through Step, which leaves the map as it is, while SetStep adds a key
 * that is not there yet.
 */
#include "core/tutorial/tutorial_state.h"

#include "engine/core/world.h"

TutorialState::TutorialState() {
    ResetSteps();
}

TutorialState& TutorialState::Get() {
    return engine::World::Current().Local<TutorialState>();
}

bool TutorialState::Step(const std::string& id) const {
    auto it = activeTutorials_.find(id);
    return it != activeTutorials_.end() && it->second;
}

void TutorialState::SetStep(const std::string& id, bool on) {
    activeTutorials_[id] = on;
}

bool TutorialState::TakeStep(const std::string& id) {
    const bool on = Step(id);
    // Written only when the step was on, so taking an unknown id adds no key. A second take
    // answers false until the step is set again.
    if (on) activeTutorials_[id] = false;
    return on;
}

void TutorialState::ResetSteps() {
    // Must come first: emplace leaves an existing key alone, so old flags would otherwise survive
    // the reset.
    activeTutorials_.clear();
    for (const char* id :
         {TutorialID::wheatTut, TutorialID::wheatTimer, TutorialID::task1, TutorialID::task2, TutorialID::task3,
          TutorialID::cowShedInstall, TutorialID::cowShedUse, TutorialID::closeCowShed, TutorialID::bakeryInstall,
          TutorialID::houseInstall, TutorialID::truckButton, TutorialID::schoolInstall, TutorialID::mechFactoryInstall,
          TutorialID::mechFactoryUse, TutorialID::levelUpRewards}) {
        activeTutorials_.emplace(id, false);
    }
    // The two missing-item steps are the ones that start switched on.
    activeTutorials_.emplace(TutorialID::missingWheatItem, true);
    activeTutorials_.emplace(TutorialID::missingMilkItem, true);
    activeTutorials_.emplace(TutorialID::cornFieldInstall, false);
    activeTutorials_.emplace(TutorialID::truckRepair, false);
    activeTutorials_.emplace(TutorialID::stuckUser, false);
}
