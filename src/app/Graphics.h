#pragma once

#include <string>

namespace game {

/// Why this machine cannot draw the game, in one line, or "" when it can. It tries the graphics API that the
/// scene graph is going to use, which QSG_RHI_BACKEND or QT_QUICK_BACKEND may have chosen. Call it with the
/// application object made and the default surface format set, before the first window: without a working API
/// Qt would abort there, or crash.
std::string GraphicsProblem();

}  // namespace game
