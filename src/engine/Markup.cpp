/*
 * Walks the text once from front to back, each step taking a colour tag, a table entry or a single
 * byte off the front and appending its styled form. The helpers shorten the caller's view only
 * when they match, so a failed try leaves the text for the next one.
 */
#include "engine/Markup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace game::ui {
namespace {

// The first match wins, so a longer entry stands before its own prefix: "\r\n" before "\r" gives
// one break, not two, and "&amp;" before "&" keeps an escaped ampersand from being escaped again.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kReplacements{{
    {"<b>", "<b>"},
    {"</b>", "</b>"},
    {"</color>", "</font>"},
    {"\r\n", "<br>"},
    {"\n", "<br>"},
    {"\r", "<br>"},
    {"&lt;", "&lt;"},
    {"&amp;", "&amp;"},
    {"&", "&amp;"},
    {"<", "&lt;"},
    {">", "&gt;"},
    {"\t", "&nbsp;&nbsp;"},
    // Styled text would fold a run of spaces into one.
    {"  ", "&nbsp;&nbsp;"},
}};

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Takes an opening colour tag off the front of `text` and gives its six digits.
std::optional<std::string_view> ConsumeColorTag(std::string_view& text) {
  constexpr size_t kDigits = 6;
  // Works on a copy, so a tag that proves malformed halfway leaves `text` whole, and its "<" is
  // then escaped.
  std::string_view rest = text;
  if (!Consume(rest, "<color=")) return std::nullopt;
  const bool quoted = Consume(rest, "'");
  if (!Consume(rest, "#") || rest.size() < kDigits) return std::nullopt;
  const std::string_view digits = rest.substr(0, kDigits);
  rest.remove_prefix(kDigits);
  const bool hexadecimal = std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c) != 0; });
  if (!hexadecimal || !Consume(rest, quoted ? "'>" : ">")) return std::nullopt;
  text = rest;
  return digits;
}

std::optional<std::string_view> ConsumeSpecial(std::string_view& text) {
  for (const auto& [from, to] : kReplacements) {
    if (Consume(text, from)) return to;
  }
  return std::nullopt;
}

}  // namespace

std::string MarkupToStyledText(std::string_view markup) {
  std::string styled;
  while (!markup.empty()) {
    if (const auto digits = ConsumeColorTag(markup)) {
      styled.append("<font color=\"#").append(*digits).append("\">");
    } else if (const auto special = ConsumeSpecial(markup)) {
      styled += *special;
    } else {
      styled += markup.front();
      markup.remove_prefix(1);
    }
  }
  return styled;
}

}  // namespace game::ui
