#include "router/player_identity.h"

#include <cstdint>

#include <fmt/format.h>

namespace router {

namespace {

constexpr std::uint64_t kFnvOffsetBasis = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32 letters: 5 bits each
constexpr int kCodeLength = 8;
constexpr int kBitsPerCodeLetter = 5;

// 64-bit FNV-1a of a purpose and the device id, so that the id and the code do not follow from one another.
std::uint64_t Hash(std::string_view purpose, std::string_view deviceId) {
    std::uint64_t hash = kFnvOffsetBasis;
    for (std::string_view part : {purpose, std::string_view(":"), deviceId}) {
        for (const char c : part) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= kFnvPrime;
        }
    }
    return hash;
}

}  // namespace

std::string UserIdFor(std::string_view deviceId) {
    return fmt::format("{:016x}", Hash("user", deviceId));
}

std::string GameCodeFor(std::string_view deviceId) {
    std::uint64_t bits = Hash("code", deviceId);
    std::string code;
    for (int i = 0; i < kCodeLength; ++i) {
        code += kCodeAlphabet[bits % kCodeAlphabet.size()];
        bits >>= kBitsPerCodeLetter;
    }
    return code;
}

}  // namespace router
