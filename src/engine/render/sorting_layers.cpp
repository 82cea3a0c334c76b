/*
 * Maps layer names to drawing positions and keeps the default layer present, so that an empty or
 * unknown name has an index to fall back on.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace engine {

SortingLayers::SortingLayers() {
    SetOrder({});
}

void SortingLayers::SetOrder(const std::vector<std::string>& names) {
    names_.clear();
    index_.clear();
    // Left out, the default goes first: "a", "b" gives default 0, a 1, b 2. When listed, it keeps
    // its given place.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names_.emplace_back(kDefault);
    for (const std::string& n : names)
        if (!index_.contains(n) && std::find(names_.begin(), names_.end(), n) == names_.end()) names_.push_back(n);
    for (int i = 0; i < static_cast<int>(names_.size()); ++i) index_.emplace(names_[i], i);
    defaultIndex_ = index_.find(kDefault)->second;
    // Unknown names may be reported once more under the new order.
    reported_.clear();
    ++version_;
}

int SortingLayers::IndexOf(std::string_view name) {
    if (name.empty()) return defaultIndex_;
    auto it = index_.find(name);
    if (it != index_.end()) return it->second;
    // The insertion succeeds only for a new name, so one asked for every frame is logged once.
    if (reported_.emplace(name).second)
        spdlog::warn("Unknown sorting layer \"{}\"; drawing it in \"{}\"", name, kDefault);
    return defaultIndex_;
}

bool SortingLayers::Has(std::string_view name) const {
    return index_.contains(name);
}

}  // namespace engine
