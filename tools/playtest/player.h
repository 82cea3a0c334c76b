#pragma once
// A sensible player who never pays: it fills the orders of the customers and the drawer, merges towards what the
// orders ask, taps producers, opens chests, takes the reward queue, collects from the town's buildings, opens the
// areas it reaches and leaves the game to wait for energy when it has none. It reads the game's state to choose,
// and acts only by touches, the back key and leaving and coming back.
namespace playtest {

class Runner;

// Plays until the player reaches `untilLevel`; with `restartEvery` seconds of play above zero, quits and starts
// again at random moments around that often, half of the times without a save.
void RunPlayer(Runner& run, int untilLevel, double restartEvery);

}  // namespace playtest
