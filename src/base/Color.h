#pragma once

#include <cstdint>

namespace game {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  static constexpr Color Rgb(std::uint32_t rrggbb, float alpha = 1) {
    const auto channel = [rrggbb](int shift) { return static_cast<float>((rrggbb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  bool operator==(const Color&) const = default;
};

}  // namespace game
