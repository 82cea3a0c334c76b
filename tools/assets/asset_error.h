#pragma once

#include <stdexcept>

namespace assets {

// A fault in an asset source that stops the build; the message names the file and says what is wrong with it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace assets
