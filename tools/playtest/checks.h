#pragma once
// The invariants the playtest holds the game to, each answering what is wrong in a sentence, or nothing.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace engine {
class World;
}
class UserData;
class ItemManager;

namespace playtest {

// Every record stands on one cell and is listed once in the registry under its own family and level; nothing
// else is listed; and in the board scene each record and its object point at each other, and no object stands
// without its record.
std::string BoardProblem(const UserData& user, const ItemManager& registry, engine::World& world);

// No balance is below zero.
std::string BalanceProblem(const UserData& user);

// A saved game as text, one field a line, leaving out what moves with the clock alone: the moment of saving
// and the energy with its refill timer, which catch up for the time between the save and the load. `energy`
// receives the saved energy. Empty when the bytes hold no saved game.
std::string SavedStateText(std::span<const std::uint8_t> bytes, std::int32_t* energy);
// The first line where two such texts differ, or nothing.
std::string FirstDifference(const std::string& saved, const std::string& loaded);

// Keeps every error the game logs, and lets the rest through to standard error from warnings up when asked.
class ErrorLog : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit ErrorLog(bool verbose) : verbose_(verbose) {}
    // The errors since the last call.
    std::vector<std::string> Take();

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}

private:
    bool verbose_;
    std::vector<std::string> errors_;
};

}  // namespace playtest
