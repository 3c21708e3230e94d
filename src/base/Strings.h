#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8.
namespace game {

/// The pieces between the separators, empty ones included; never an empty list.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without white space at either end, the no-break and the ideographic space included.
std::string_view Trim(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The length that the game's rules count: UTF-16 code units.
int Utf16Length(std::string_view text);

/// A decimal whole number with an optional sign and white space around it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);

/// A finite decimal number; group separators and an exponent are allowed.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// As above, but a text that does not parse throws a Failure.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Makes a text safe to put into markup: whatever tags it holds are shown as they are written.
std::string EscapeMarkup(std::string_view text);

}  // namespace game
