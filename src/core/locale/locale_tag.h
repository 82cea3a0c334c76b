#pragma once
#include <string>

// One text of the locale table in every language.
struct LocaleTag {
    std::string key;
    std::string english;
    std::string urdu;
    std::string arabic;
    std::string spanish;
    std::string portguese;
    std::string indonesian;
    std::string dutch;
    std::string bengali;
    std::string hindi;
};
