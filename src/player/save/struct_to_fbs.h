#pragma once
// Turns the whole player state into one saved game. Every save encodes the complete state; nothing is saved
// piece by piece.
#include <cstddef>

#include <flatbuffers/flatbuffers.h>

#include "player/user_data.h"

class StructToFbs {
public:
    static constexpr std::size_t kFirstCapacity = 1024;  // bytes; the builder grows from here as it needs

    // A builder finished with the saved game at its root: no file identifier, no size prefix. Reads `user` and
    // the game clock, whose time it stores as the moment of saving, and changes nothing. A missing text or an
    // empty chest, producer or factory list leaves its field out.
    static flatbuffers::FlatBufferBuilder GetGamePlayDataFBSFromUser(const UserData& user);
};
