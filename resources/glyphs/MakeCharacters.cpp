// Collects the characters that the game's texts are written in: those of the sources and of the world's
// tables, below the given folders. The build runs it: make-characters OUTPUT_FILE FOLDER... It writes them
// once each, in order of code point, as UTF-8, after the printable ASCII ones.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

/// The files whose texts are shown.
bool IsText(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".qml" || extension == ".cpp" || extension == ".h" || extension == ".txt";
}

/// The characters drawn with the text font: punctuation, symbols up to the mathematical ones, CJK and the
/// full-width forms. Those that draw nothing, and the emoji with the symbols that may be drawn as emoji, are
/// left out: emoji are drawn from pictures of their own.
bool IsTextCharacter(char32_t point) {
  const bool drawsNothing = (point >= 0x2028 && point < 0x202F) || (point >= 0x2060 && point < 0x2070);
  return (point >= 0x2010 && point < 0x2300 && !drawsNothing) || (point >= 0x3000 && point < 0xA000) ||
         (point >= 0xFF00 && point < 0xFFF0);
}

/// The code points of well-formed UTF-8; a malformed byte is skipped.
void CollectCharacters(std::string_view text, std::set<char32_t>& points) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    if (length == 0 || at + length > text.size()) {
      ++at;
      continue;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    bool wellFormed = true;
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      wellFormed = wellFormed && (next & 0xC0) == 0x80;
      point = point << 6 | (next & 0x3F);
    }
    if (!wellFormed) {
      ++at;
      continue;
    }
    if (IsTextCharacter(point)) points.insert(point);
    at += length;
  }
}

void AppendUtf8(char32_t point, std::string& out) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | point >> 6);
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | point >> 12);
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  if (arguments.size() < 3) {
    std::cerr << "usage: make-characters OUTPUT_FILE FOLDER...\n";
    return 2;
  }
  try {
    std::set<char32_t> points;
    for (const char* folder : arguments.subspan(2)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !IsText(entry.path())) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        CollectCharacters(text, points);
      }
    }
    std::string characters;
    for (char32_t point = 0x21; point < 0x7F; ++point) AppendUtf8(point, characters);
    for (const char32_t point : points) AppendUtf8(point, characters);
    // An unchanged file is left as it was, so that what is made of it is not made again.
    std::ifstream before(arguments[1], std::ios::binary);
    if (before && std::string(std::istreambuf_iterator<char>(before), {}) == characters) return 0;
    std::ofstream out(arguments[1], std::ios::binary);
    out << characters;
    if (!out.flush()) throw std::runtime_error("cannot write " + std::string(arguments[1]));
  } catch (const std::exception& error) {
    std::cerr << "make-characters: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
