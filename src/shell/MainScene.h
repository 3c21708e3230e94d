#pragma once

#include "city/view/map/CityView.h"
#include "shell/bars/BoottomBtn.h"
#include "shell/bars/TopBox.h"
#include "shell/bars/TopInfo.h"
#include "shell/panel/GameScene.h"

namespace game {

/// The scene that the game is played in: the city, under the bars.
class MainScene : public GameScene {
 public:
  using GameScene::GameScene;

  CityView city{this, "city"};
  TopInfo topInfo{this, "topInfo"};
  TopBox topBox{this, "topBox"};
  BoottomBtn bottomBar{this, "bottomBar"};
};

}  // namespace game
