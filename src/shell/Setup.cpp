#include "shell/Setup.h"

#include <QImage>

#include "account/view/start/LoginStart.h"
#include "account/view/start/TitlePicture.h"
#include "city/art/Catalogue.h"
#include "engine/Pictures.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"

namespace game {

void InstallGame() {
  ui::Templates::AddFolder(":/Dawnport/Screens");
  art::DefinePictures();
  ui::Pictures::Define("Images/start/title", &PaintTitle);
  ui::Scenes::Define<LoginStart>("StartScene");
}

}  // namespace game
