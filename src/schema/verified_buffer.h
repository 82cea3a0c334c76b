#pragma once
// A finished buffer that has passed the FlatBuffers verifier for its root table, holding its own bytes so that the
// root stays valid and aligned for as long as the buffer lives. Every buffer from outside (a file, a message, a
// buffer carried inside another) is opened through this before any field is read.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <flatbuffers/flatbuffers.h>

template <class Root>
class VerifiedBuffer {
public:
    // Empty when the bytes do not hold a well-formed buffer with a Root table at its root.
    static std::optional<VerifiedBuffer> Open(std::vector<std::uint8_t> bytes) {
        flatbuffers::Verifier verifier(bytes.data(), bytes.size());
        if (!verifier.VerifyBuffer<Root>(nullptr)) {
            return std::nullopt;
        }
        return VerifiedBuffer(std::move(bytes));
    }

    // Opens a buffer carried in a byte vector of another table, copied out first. Empty when the vector is
    // absent or does not hold a well-formed Root.
    static std::optional<VerifiedBuffer> OpenNested(const flatbuffers::Vector<std::uint8_t>* carried) {
        if (carried == nullptr) {
            return std::nullopt;
        }
        return Open(std::vector<std::uint8_t>(carried->begin(), carried->end()));
    }

    const Root& root() const { return *flatbuffers::GetRoot<Root>(bytes_.data()); }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    explicit VerifiedBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::vector<std::uint8_t> bytes_;  // a vector's storage is aligned for every scalar the tables hold
};
