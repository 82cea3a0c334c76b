// Frames from the router, delivered one after another to the game's link on an open socket, as the socket hands
// them over, on a start-up like the loading screen's: the configuration read, the user service listening, the
// link connected, and the player state made when the configuration is in sync. The link opens each envelope and
// dispatches the router's messages; the user service takes the user-get answer (the version check, the saved
// game it carries) and the configuration answers (the file each carries, stored when sound). The input is a run
// of frames, each led by its length as two bytes (low byte first); what remains after the last whole frame is
// one frame more. Every frame the game sends back must be an envelope that verifies.
#include <memory>
#include <string>
#include <vector>

#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "fuzz_check.h"
#include "fuzz_run.h"
#include "fuzz_targets.h"
#include "net/packet_manager.h"
#include "platform/network.h"
#include "player/user_monitor.h"
#include "schema/packet_generated.h"
#include "schema/verified_buffer.h"

namespace fuzzing {

namespace {

using Frames = std::vector<std::vector<std::uint8_t>>;

// A socket that is open at once and keeps what the game sends.
class OpenSocket : public platform::WebSocket {
public:
    OpenSocket(std::string url, Frames& sent) : url_(std::move(url)), sent_(sent) {}
    State GetState() const override { return State::Open; }
    const std::string& Url() const override { return url_; }
    bool Send(std::span<const std::uint8_t> frame) override {
        sent_.emplace_back(frame.begin(), frame.end());
        return true;
    }
    void Close() override {}

private:
    std::string url_;
    Frames& sent_;
};

class OpenNetwork : public platform::Network {
public:
    std::unique_ptr<platform::WebSocket> Connect(const std::string& url,
                                                 platform::WebSocketHandlers handlers) override {
        this->handlers = std::move(handlers);
        return std::make_unique<OpenSocket>(url, sent);
    }
    void Poll() override {}

    platform::WebSocketHandlers handlers;
    Frames sent;
};

std::vector<Input> SplitFrames(Input input) {
    std::vector<Input> frames;
    while (input.size() >= 2) {
        const std::size_t length = input[0] | (std::size_t{input[1]} << 8);
        input = input.subspan(2);
        if (length > input.size()) break;
        frames.push_back(input.first(length));
        input = input.subspan(length);
    }
    if (!input.empty()) frames.push_back(input);
    return frames;
}

}  // namespace

void Frame(Input input) {
    OpenNetwork network;  // outlives the run, whose link holds its socket
    {
        FuzzRun run(&network);
        ConfigMonitor::Instance()->Initialize();
        const auto synced = EventMonitor::Instance()->Listen(events::ConfigsSynced, [] {
            if (auto* users = UserMonitor::Instance()) users->InitializeUserOnConfigSync();
        });
        UserMonitor::ListenToUserService();
        Networking::PacketManager::Connect();
        Expect(static_cast<bool>(network.handlers.onOpen), "the link opens a socket");
        network.handlers.onOpen();
        for (Input frame : SplitFrames(input)) {
            network.handlers.onMessage(frame);
            run.Step();
        }
    }
    for (const auto& sent : network.sent) {
        Expect(VerifiedBuffer<routerpackets::PacketFBS>::Open(sent).has_value(), "every frame sent is an envelope");
    }
}

}  // namespace fuzzing
