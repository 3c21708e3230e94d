#pragma once

#include <string>

namespace game {

/// Names a picture that Pictures holds. The default one is no picture.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const Sprite&) const = default;

 private:
  std::string path_;
};

}  // namespace game
