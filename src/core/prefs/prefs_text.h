#pragma once
// The text form of the preference table, which is also the text that gets enciphered. Entries follow one another
// separated by " ; "; an entry is the escaped key, the escaped value text and the type name, separated by " : ":
//
//     game_reset : True : System.Boolean ; curr-lang : 2 : System.Int32
//
// Escaping doubles every backslash and then puts one before every ";" and ":", so neither separator can occur
// inside a field.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace prefs_text {

// None is what an unknown type name reads as.
using Value = std::variant<std::monostate, std::string, std::int32_t, bool, float, std::int64_t>;
using Table = std::map<std::string, Value>;

std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

// The value as text ("True", "2", "0.5"); the empty text for none.
std::string ValueText(const Value& value);

// Entries whose value is none are left out; an empty table is the empty text.
std::string Write(const Table& table);

// Nothing when any entry lacks a field or has a number that does not read; an unknown type name gives none.
// A key met twice keeps its last value.
std::optional<Table> Read(std::string_view text);

// Read, of the text as a preference file holds it: UTF-8, in which a byte that forms no character reads as
// U+FFFD, as everything the store writes must encipher and decipher again; one line feed at its end, and a
// carriage return before that, are dropped first.
std::optional<Table> ReadStored(std::string_view text);

}  // namespace prefs_text
