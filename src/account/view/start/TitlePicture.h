#pragma once

class QImage;

namespace game {

/// The game's name in gold lettering, with its motto beneath: 1080 by 320.
QImage PaintTitle();

}  // namespace game
