#include "shell/Setup.h"

#include "engine/Templates.h"

namespace game {

void InstallGame() { ui::Templates::AddFolder(":/Dawnport/Screens"); }

}  // namespace game
