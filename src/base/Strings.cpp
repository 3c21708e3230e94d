/*
 * Cuts, joins, trims and parses UTF-8 text byte by byte, without decoding it. ReplaceAll is a
 * Split followed by a Join. The number parsers share TryParse, which reports a bad text as
 * nullopt, and OrFail, which turns that into a Failure.
 */
#include "base/Strings.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/Failure.h"
#include "base/Format.h"

namespace game {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars refuses a leading plus, so it is dropped here, but "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early means trailing text, as in "12a". from_chars also reads "inf" and "nan", which
  // the last test turns away.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Number>
Number OrFail(std::optional<Number> parsed, std::string_view text) {
  if (!parsed) throw Failure(Format("\"{0}\" is not a number", text));
  return *parsed;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it skips the loop and the text stays
  // whole.
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  static constexpr std::array<std::string_view, 8> kSpaces{" ",  "\t", "\n",     "\r",
                                                           "\v", "\f", "\u00A0", "\u3000"};
  // Repeats until a pass removes nothing, since taking off one kind of space may uncover another
  // that was already tried. The first value of `before` only makes sure that one pass runs.
  for (size_t before = std::string_view::npos; before != text.size();) {
    before = text.size();
    for (const std::string_view space : kSpaces) {
      if (text.starts_with(space)) text.remove_prefix(space.size());
      if (text.ends_with(space)) text.remove_suffix(space.size());
    }
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (const unsigned char byte : text) {
    // Counts lead bytes alone: "é" has two bytes and gives 1, while an emoji of four bytes, led by
    // 0xF0, gives 2.
    const bool continuation = (byte & 0xC0) == 0x80;
    const bool startsSurrogatePair = byte >= 0xF0;
    if (!continuation) units += startsSurrogatePair ? 2 : 1;
  }
  return units;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<std::int64_t> TryParseLong(std::string_view text) { return TryParse<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) {
  // Commas go before parsing, so "1,234.5" reads as 1234.5. The whole-number parsers do not do
  // this.
  return TryParse<float>(ReplaceAll(text, ",", ""));
}
std::optional<double> TryParseDouble(std::string_view text) {
  return TryParse<double>(ReplaceAll(text, ",", ""));
}

int ParseInt(std::string_view text) { return OrFail(TryParseInt(text), text); }
std::int64_t ParseLong(std::string_view text) { return OrFail(TryParseLong(text), text); }
float ParseFloat(std::string_view text) { return OrFail(TryParseFloat(text), text); }
double ParseDouble(std::string_view text) { return OrFail(TryParseDouble(text), text); }

std::string EscapeMarkup(std::string_view text) {
  // Ampersands must go first, or the one in a new "&lt;" would be escaped again.
  return ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;");
}

}  // namespace game
