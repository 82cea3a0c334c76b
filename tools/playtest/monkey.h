#pragma once
// A player with no idea: random touches, drags, pinches, back keys, trips to the background and leaps of the
// clock, for a number of minutes of play, with the invariants checked between them.
namespace playtest {

class Runner;

void RunMonkey(Runner& run, double minutes);
// Looks for a way out of whatever holds the screen: the top modal's buttons, then the back key. Fails when a
// modal or an input lock stays with nothing left to try.
void FindWayOut(Runner& run);

}  // namespace playtest
