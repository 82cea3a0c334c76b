#pragma once
// The run's fonts and its one typesetter. Labels name a family ("display" for titles and numbers, "sentence" for
// sentences); each family chains its lead font with the fonts of the other scripts, so every language shows.
#include <map>
#include <memory>
#include <string>

#include "engine/core/system.h"
#include "engine/text/font_family.h"
#include "engine/text/typesetter.h"

namespace engine {

class TextSystem : public System {
public:
    static constexpr const char* kDisplay = "display";
    static constexpr const char* kSentence = "sentence";

    explicit TextSystem(World& world);

    // The family of that name; the sentence family for a name that is not known. Empty when no font loaded.
    const FontFamily& Family(const std::string& name);
    Typesetter& Setter() { return setter_; }

private:
    void Load();
    bool loaded_ = false;
    std::map<std::string, FontFamily> families_;
    Typesetter setter_;
};

}  // namespace engine
