#pragma once
#include <cstdint>

// Whether an open modal blocks touch input on the board, idle hints and the wait-list.
enum class ModalType : std::int32_t { Blocking = 0, NonBlocking = 1 };
