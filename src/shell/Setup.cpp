#include "shell/Setup.h"

#include <QImage>

#include "account/view/start/LoginStart.h"
#include "account/view/start/TitlePicture.h"
#include "city/view/map/CityAssets.h"
#include "engine/Pictures.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/TextFont.h"
#include "shell/MainScene.h"

namespace game {

void InstallGame() {
  ui::Templates::AddFolder(":/Dawnport/Screens");
  DefineCityAssets();
  ui::Pictures::Define("Images/start/title", &PaintTitle, ui::Pictures::Painting::OnAnyThread);
  ui::Scenes::Define<LoginStart>("StartScene");
  ui::Scenes::Define<MainScene>("MainScene");
  // The start scene comes first, and its island and title are the largest pictures the game paints: they are
  // painted beside the main thread while the window and the scene's items are made, not in the scene's first
  // frame. The title is lettered in the game's own face, which is added before it is painted.
  ui::AddTextFaces();
  ui::Pictures::Prepare(
      {ui::Pictures::Find("Images/start/island"), ui::Pictures::Find("Images/start/title")});
}

}  // namespace game
