#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// A figure such as "+1,200" that stands for a moment, then rises and fades.
class AddNumUnit : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// Shows a change at `tf`; one smaller than 1 is ignored. With a picture it waits its turn in Ping.
  static void New(double num, ui::Node* tf, Sprite spr = {});

  /// Once per frame: starts at most one waiting goods figure every 0.2 seconds.
  static void Ping();

  AddNumUnit& InitShow(double Num, const Sprite& spr = {});

  /// Its position on the canvas, and its rise from there.
  ui::Group rect{this, "rect"};
  ui::Text text{&rect, "text"};
  ui::Image image{&rect, "image"};

 protected:
  void Update(float seconds) override;

 private:
  static void ShowAt(const ui::Node& place, std::string_view templatePath, double num, const Sprite& spr);

  float second = 2.6F;
  float start_second = 0.3F;
  float speed = 40;
  float over_second = 0;
};

}  // namespace game
