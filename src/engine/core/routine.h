#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning `Routine` that waits with
// `co_await Seconds(1.0f)`, `co_await NextFrame()`, `co_await EndOfFrame()`, `co_await Until(...)` or
// `co_await AnotherRoutine()`. Its first step runs at once, when it is called. Started through a component
// (`StartRoutine`) it belongs to that component and ends with it; its frame, with every local, is then destroyed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for. Checked by the world's routine phases.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0.0;           // GameTime, RealTime: the clock value to reach
    std::int64_t frame = -1;      // the frame in which the wait began (-1: before the first)
    std::function<bool()> ready;  // Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        promise_type* child = nullptr;         // the routine this one awaits, if any
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), parent_(std::exchange(other.parent_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to its end before the awaiting one goes on.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        parent.promise().child = &handle_.promise();
        parent_ = &parent.promise();
    }
    void await_resume() noexcept {
        if (parent_) parent_->child = nullptr;
        parent_ = nullptr;
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    promise_type* parent_ = nullptr;
};

// The awaitables. Each records its wait on the routine that awaits it and suspends.
struct WaitAwaiter {
    RoutineWait wait;
    bool immediate = false;  // nothing to wait for: the routine goes straight on
    bool await_ready() const noexcept { return immediate; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() noexcept {}
};

// Game seconds: they stand still in the background and follow the time scale.
WaitAwaiter Seconds(double seconds);
// Real seconds: they run on in the background.
WaitAwaiter RealSeconds(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
// Waits until the test answers true; it is asked once a frame.
WaitAwaiter Until(std::function<bool()> ready);

}  // namespace engine
