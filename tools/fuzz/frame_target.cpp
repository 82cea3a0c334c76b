// Frames from the router, delivered one after another to the game's link on an open socket, as the socket hands
// them over: the link opens each envelope, dispatches the router's messages and passes the user service's
// answers on. The input is a run of frames, each led by its length as two bytes (low byte first); what remains
// after the last whole frame is one frame more. Every frame the game sends back must be an envelope that
// verifies.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "fuzz_check.h"
#include "fuzz_targets.h"
#include "net/network_manager.h"
#include "net/packet_manager.h"
#include "platform/desktop/file_preferences.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "platform/sim/manual_clock.h"
#include "platform/sim/stub_device.h"
#include "schema/packet_generated.h"
#include "schema/verified_buffer.h"

namespace fuzzing {

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60.0;

// A socket that is open at once and keeps what the game sends.
class OpenSocket : public platform::WebSocket {
public:
    OpenSocket(std::string url, std::vector<std::vector<std::uint8_t>>& sent) : url_(std::move(url)), sent_(sent) {}
    State GetState() const override { return State::Open; }
    const std::string& Url() const override { return url_; }
    bool Send(std::span<const std::uint8_t> frame) override {
        sent_.emplace_back(frame.begin(), frame.end());
        return true;
    }
    void Close() override {}

private:
    std::string url_;
    std::vector<std::vector<std::uint8_t>>& sent_;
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
    std::vector<std::vector<std::uint8_t>> sent;
};

fs::path MakeDataFolder() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "vellamoor-fuzz-XXXXXX").string();
    Expect(::mkdtemp(pattern.data()) != nullptr, "a data folder can be made");
    return pattern;
}

// What a run of the game is handed, kept for the whole process; each input gets a run of its own.
struct Rig {
    fs::path dataFolder = MakeDataFolder();
    platform::ManualClock clock;
    platform::StubDevice device;
    platform::Settings settings;
    platform::FilePreferences preferences{dataFolder};

    Rig() {
        settings.routerHost = "router.invalid";
        settings.routerPort = 4000;
        settings.routerAltPort = 4001;
    }
    ~Rig() {
        std::error_code ignored;
        fs::remove_all(dataFolder, ignored);
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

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
    Rig& rig = TheRig();
    OpenNetwork network;
    {
        engine::World world;
        engine::Host host;
        host.clock = &rig.clock;
        host.device = &rig.device;
        host.preferences = &rig.preferences;
        host.network = &network;
        host.settings = &rig.settings;
        host.dataFolder = rig.dataFolder;
        host.assetFolder = platform::FindAssetFolder();
        world.SetHost(std::move(host));

        double now = 0.0;
        auto step = [&] {
            now += kFrameSeconds;
            rig.clock.Advance(kFrameSeconds);
            world.Step(now);
        };
        Networking::PacketManager::Connect();
        Expect(static_cast<bool>(network.handlers.onOpen), "the link opens a socket");
        network.handlers.onOpen();
        for (Input frame : SplitFrames(input)) {
            if (!network.handlers.onMessage) break;
            network.handlers.onMessage(frame);
            step();
        }
    }
    for (const auto& sent : network.sent) {
        Expect(VerifiedBuffer<routerpackets::PacketFBS>::Open(sent).has_value(), "every frame sent is an envelope");
    }
}

}  // namespace fuzzing
