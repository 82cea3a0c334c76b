#pragma once
// The graphics and system drivers keep a few blocks they never free, and some of their libraries are unloaded
// before the program ends, which leaves the leak checker with blocks of no known library. Pinning keeps every
// library loaded so far in memory to the end, so the checker can name them and the program's suppressions
// (app/driver_leaks.cpp) can set them aside. Costs nothing otherwise: these libraries stay until exit anyway.

namespace platform {

// Call after anything that may have loaded a driver: a window, a drawing context, a first frame.
void PinLoadedLibraries();

}  // namespace platform
