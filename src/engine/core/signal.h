#pragma once
// A list of listeners called in the order they joined. A listener removed during a call is not called afterwards
// in it; one added during a call waits for the next. A Connection removes its listener when it goes.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            connected_ = std::move(other.connected_);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (connected_) *connected_ = false;
        connected_.reset();
    }
    bool Connected() const { return connected_ && *connected_; }

private:
    std::shared_ptr<bool> connected_;
};

template <class... Args>
class Signal {
public:
    [[nodiscard]] Connection Connect(std::function<void(Args...)> fn) {
        Prune();
        auto slot = std::make_shared<Slot>(Slot{std::move(fn), std::make_shared<bool>(true)});
        slots_.push_back(slot);
        return Connection(slot->connected);
    }
    void Emit(Args... args) {
        if (slots_.empty()) return;
        auto snapshot = slots_;  // joiners during the call wait for the next one
        for (auto& slot : snapshot)
            if (*slot->connected) slot->fn(args...);
    }
    bool Empty() const {
        for (auto& s : slots_)
            if (*s->connected) return false;
        return true;
    }

private:
    struct Slot {
        std::function<void(Args...)> fn;
        std::shared_ptr<bool> connected;
    };
    void Prune() {
        std::erase_if(slots_, [](const auto& s) { return !*s->connected; });
    }
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
