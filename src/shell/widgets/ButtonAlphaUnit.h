#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// A button in the shape of its picture: taps on the picture's clear parts pass through.
class ButtonAlphaUnit : public BaseMono {
 public:
  using BaseMono::BaseMono;

  static constexpr std::string_view kWarehouse = "公司仓库";
  static constexpr std::string_view kExchange = "交易所";

  /// Gives the button of a map object with one of those two names its window.
  static void WireLandmark(std::string_view name, ui::Button& landmark);

  /// The least opacity, from 0 to 1, at which a pixel takes a tap.
  float alphaHitTestMinimumThreshold = 0.1f;

  ui::Image image{this, "image"};
  ui::Button button{this, "button"};

 protected:
  void Start() override;

 private:
  ui::Value threshold_{this, "threshold"};
};

}  // namespace game
