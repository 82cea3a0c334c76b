#pragma once
// The service and endpoint codes that name every message on the router link.
#include <string_view>

namespace Networking {

struct Services {
    static constexpr std::string_view Router = "r";  // router messages
    static constexpr std::string_view User = "u";    // user-service messages
};

struct RouterEndpoints {
    static constexpr std::string_view Join = "JO";               // client to router: the join
    static constexpr std::string_view JoinAck = "JA";            // router to client: the join is accepted
    static constexpr std::string_view HeartBeat = "HB";          // router to client: a heartbeat
    static constexpr std::string_view HeartBeatAck = "HBA";      // client to router: its answer, no payload
    static constexpr std::string_view ForceUpdate = "FU";        // router to client: this version must be updated
    static constexpr std::string_view ServerMaintenance = "SM";  // router to client: the server is in maintenance
};

struct UserServiceEndpoints {
    static constexpr std::string_view UserGet = "UG";    // the player, asked and answered
    static constexpr std::string_view GetConfig = "GC";  // one configuration file, asked and answered
};

}  // namespace Networking
