#pragma once
// A stable sort that takes no memory: for the short lists a frame sorts (cameras, canvases), where the standard
// stable sort would allocate its buffer every frame.
#include <iterator>
#include <utility>

namespace engine {

template <class It, class Less>
void InsertionSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
        *j = std::move(value);
    }
}

}  // namespace engine
