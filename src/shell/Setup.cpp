#include "shell/Setup.h"

#include <QImage>

#include "account/view/start/LoginStart.h"
#include "account/view/start/TitlePicture.h"
#include "city/view/map/CityAssets.h"
#include "engine/Pictures.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "shell/MainScene.h"

namespace game {

void InstallGame() {
  ui::Templates::AddFolder(":/Dawnport/Screens");
  DefineCityAssets();
  ui::Pictures::Define("Images/start/title", &PaintTitle);
  ui::Scenes::Define<LoginStart>("StartScene");
  ui::Scenes::Define<MainScene>("MainScene");
}

}  // namespace game
