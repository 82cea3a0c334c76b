/*
 * Replaces the program's global operator new and delete with versions built on malloc and free
 * that count allocations. The throwing forms go through Take or TakeAligned, which also offer the
 * call to Keep; it stores a call stack while keeping is switched on. KeepAllocationStacks resets
 * the slots and starts this, and PrintAllocationStacks stops it and writes the result.
 */
#include "alloc_count.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};

constexpr int kStackDepth = 24;
constexpr int kStacksKept = 64;
struct Stack {
    std::array<void*, kStackDepth> frames;
    int depth = 0;
    std::size_t size = 0;
};
// Fixed storage, because a growing container would call operator new from inside operator new.
std::array<Stack, kStacksKept> stacks;
std::atomic<int> stacksTaken{0};
std::atomic<bool> keeping{false};

void Keep(std::size_t size) {
    if (!keeping.load(std::memory_order_relaxed)) return;
    // Each call gets its own index, so threads don't share a slot. The count runs on past the last
    // slot, which gives the printed total.
    const int at = stacksTaken.fetch_add(1);
    if (at >= kStacksKept) return;
    stacks[at].size = size;
    stacks[at].depth = backtrace(stacks[at].frames.data(), kStackDepth);
}

void* Take(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Keep(size);
    // operator new must not return null for size 0, while malloc(0) may.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* TakeAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Keep(size);
    const auto a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment for aligned_alloc: 100 bytes at 64 become 163 / 64
    // * 64 = 128.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

std::uint64_t Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

void KeepAllocationStacks() {
    void* warm[1];
    backtrace(warm, 1);  // its first call loads what it needs, which allocates
    // Reset before switching on, so the first stack lands in slot 0 and the warm-up call isn't
    // kept.
    stacksTaken = 0;
    keeping = true;
}

void PrintAllocationStacks() {
    // Stopped first, so that anything printing allocates isn't added.
    keeping = false;
    const int taken = stacksTaken.load();
    for (int i = 0; i < taken && i < kStacksKept; ++i) {
        std::fprintf(stderr, "allocation %d of %zu bytes:\n", i + 1, stacks[i].size);
        std::fflush(stderr);
        // Writes straight to the descriptor and needs no malloc for the names; the flush before it
        // keeps the heading above its addresses.
        backtrace_symbols_fd(stacks[i].frames.data(), stacks[i].depth, STDERR_FILENO);
    }
    std::fprintf(stderr, "%d allocations\n", taken);
}

}  // namespace bench

void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return TakeAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return TakeAligned(size, align);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
// free releases memory from both malloc and aligned_alloc, so the delete forms are all alike.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
