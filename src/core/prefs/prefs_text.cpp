/*
 * Converts the preference table to a single text and back. Write escapes keys and values and joins
 * them with the separators; Read splits on the separators first and unescapes afterwards, so
 * punctuation inside a field cannot be taken for structure. The type name stored with each entry
 * decides which alternative of Value the text becomes. One malformed entry makes the whole read
 * fail, so a caller gets a full table or none. ReadStored cleans up a file's text before passing
 * it to Read.
 */
#include "core/prefs/prefs_text.h"

#include <charconv>
#include <vector>

#include "engine/text/utf8.h"

namespace prefs_text {

namespace {

constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";
constexpr std::string_view kString = "System.String";
constexpr std::string_view kInt32 = "System.Int32";
constexpr std::string_view kInt64 = "System.Int64";
constexpr std::string_view kBoolean = "System.Boolean";
constexpr std::string_view kSingle = "System.Single";

// Works from left to right and does not look again at what it has put in. The searched text must
// not be empty, or the position would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(from, at);
        if (found == std::string_view::npos) break;
        out.append(text.substr(at, found - at)).append(to);
        at = found + from.size();
    }
    out.append(text.substr(at));
    return out;
}

// Gives at least one piece, so empty text yields one empty piece, and neighbouring separators
// yield an empty piece between them. The pieces are views into the text, which has to outlive
// them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(separator, at);
        pieces.push_back(text.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at));
        if (found == std::string_view::npos) return pieces;
        at = found + separator.size();
    }
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12x" stops early and fails, and "2147483648" is out of
    // range for an Int32.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return number;
}

std::optional<bool> ReadBool(std::string_view text) {
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        // Setting bit 0x20 folds ASCII case, so "TRUE" and "true" read like "True".
        for (std::size_t i = 0; i < word.size(); ++i)
            if ((text[i] | 0x20) != (word[i] | 0x20)) return false;
        return true;
    };
    if (same("True")) return true;
    if (same("False")) return false;
    return std::nullopt;
}

// Keeps a failed read apart from a value of none: the first is an empty optional, the second a
// filled one holding monostate.
template <class T>
std::optional<Value> AsValue(std::optional<T> read) {
    if (!read) return std::nullopt;
    return Value(*read);
}

// The value of a type name; an unknown name is none, a text that does not read is a fault.
std::optional<Value> ReadValue(std::string_view text, std::string_view type) {
    if (type == kString) return Value(std::string(text));
    if (type == kInt32) return AsValue(ReadNumber<std::int32_t>(text));
    if (type == kInt64) return AsValue(ReadNumber<std::int64_t>(text));
    if (type == kSingle) return AsValue(ReadNumber<float>(text));
    if (type == kBoolean) return AsValue(ReadBool(text));
    return Value();
}

std::string_view TypeName(const Value& value) {
    struct Name {
        std::string_view operator()(std::monostate) const { return {}; }
        std::string_view operator()(const std::string&) const { return kString; }
        std::string_view operator()(std::int32_t) const { return kInt32; }
        std::string_view operator()(bool) const { return kBoolean; }
        std::string_view operator()(float) const { return kSingle; }
        std::string_view operator()(std::int64_t) const { return kInt64; }
    };
    return std::visit(Name{}, value);
}

}  // namespace

std::string Escape(std::string_view text) {
    // Backslashes must be doubled first; done last, the step would also double those just put
    // before ";" and ":". The text a;b becomes a\;b.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), ";", "\\;"), ":", "\\:");
}

std::string Unescape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\;", ";"), "\\:", ":"), "\\\\", "\\");
}

std::string ValueText(const Value& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int32_t n) const { return std::to_string(n); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(float f) const {
            char buffer[32];
            // Gives the shortest text that reads back as the same float, whatever the locale, so
            // values survive repeated saving unchanged.
            const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, f);
            return std::string(buffer, end);
        }
        std::string operator()(std::int64_t n) const { return std::to_string(n); }
    };
    return std::visit(Text{}, value);
}

std::string Write(const Table& table) {
    std::string text;
    for (const auto& [key, value] : table) {
        // An entry read with an unknown type name is therefore gone from the next text written.
        if (std::holds_alternative<std::monostate>(value)) continue;
        // Each entry adds at least its separators, so the text is empty only before the first one.
        if (!text.empty()) text.append(kEntrySeparator);
        text.append(Escape(key))
            .append(kFieldSeparator)
            .append(Escape(ValueText(value)))
            .append(kFieldSeparator)
            .append(TypeName(value));
    }
    return text;
}

std::optional<Table> Read(std::string_view text) {
    Table table;
    for (std::string_view entry : Split(text, kEntrySeparator)) {
        // Lets empty text read as an empty table.
        if (entry.empty()) continue;
        const auto fields = Split(entry, kFieldSeparator);
        // An empty value still counts as a field, so an empty string is stored and read back
        // normally.
        if (fields.size() != 3) return std::nullopt;
        auto value = ReadValue(Unescape(fields[1]), fields[2]);
        if (!value) return std::nullopt;
        table[Unescape(fields[0])] = std::move(*value);
    }
    return table;
}

std::optional<Table> ReadStored(std::string_view stored) {
    // Read works on views, so this string has to stay alive until it returns.
    const std::string valid = engine::ValidUtf8(stored);
    std::string_view text = valid;
    // The line feed goes first because in a CR LF ending it hides the carriage return. Written
    // text ends in a type name, so no value loses a character here.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return Read(text);
}

}  // namespace prefs_text
