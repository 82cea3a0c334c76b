#pragma once
// A second tap target for the orders drawer: it closes the drawer when it is open and opens it otherwise, through
// the same events as everyone else.
#include "core/events/game_component.h"

class TaskNotifIcon : public GameComponent {
public:
    void OnClick();
};
