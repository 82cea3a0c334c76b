#pragma once
// The named sorting layers in drawing order, back to front, as the game configures them. "Default" is always
// there; a name that is not configured draws in it and is reported once.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    SortingLayers();

    // The layers back to front. "Default" is put first unless the list places it.
    void SetOrder(const std::vector<std::string>& names);
    const std::vector<std::string>& Order() const { return names_; }

    // Position of a layer in the order; the default layer's for an unknown name.
    int IndexOf(std::string_view name);
    bool Has(std::string_view name) const;
    // Bumped by SetOrder, so that callers can keep an index until the order changes.
    unsigned Version() const { return version_; }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::string> names_;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> index_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> reported_;
    int defaultIndex_ = 0;
    unsigned version_ = 0;
};

}  // namespace engine
