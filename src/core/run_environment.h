#pragma once
// What the platform hands one run of the game: the device's clock and identity, its plain preference store, the
// settings and the two folders. The app sets it on the World before the first scene is built; a test sets its
// own. The platform objects outlive the run, which only refers to them.
#include <cassert>
#include <filesystem>

#include "engine/core/world.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

struct RunEnvironment {
    platform::Clock* clock = nullptr;
    platform::Device* device = nullptr;
    platform::Preferences* preferences = nullptr;
    platform::Settings settings;
    std::filesystem::path dataFolder;   // persistent, writable
    std::filesystem::path assetFolder;  // shipped, read-only

    static RunEnvironment& Of(engine::World& world) { return world.Local<RunEnvironment>(); }
    static RunEnvironment& Current() { return Of(engine::World::Current()); }

    platform::Clock& Clock() const {
        assert(clock && "the run was given no clock");
        return *clock;
    }
    platform::Device& Device() const {
        assert(device && "the run was given no device");
        return *device;
    }
    platform::Preferences& Preferences() const {
        assert(preferences && "the run was given no preference store");
        return *preferences;
    }
};
