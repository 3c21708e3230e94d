#pragma once

#include <QElapsedTimer>
#include <QQuickView>
#include <QTimer>

namespace game::ui {

/// The game's window: it shows the current scene on a canvas 1080 units wide, scaled to fit.
class Stage : public QQuickView {
 public:
  /// Throws when its own template cannot be loaded. The scenes are destroyed with it.
  Stage();
  ~Stage() override;

  /// Drives the frame clock from real time. Tests step the clock themselves instead.
  void RunClock();

  /// The first time from now on that the window has drawn nothing for a while, the glyphs of the game's own
  /// texts are made in one frame that shows nothing new, and kept. A window opened later then makes none of
  /// them. Grown as new characters come, the glyphs' texture is made anew and copied at every step. The same
  /// frame draws, out of sight, specks in the ways of drawing that charts use and the city does not, so that
  /// the graphics driver makes its code for them then; they are let go after it.
  void MakeGlyphsWhenStill();
  /// Whether that frame has been drawn.
  bool HasMadeGlyphs() const;

  /// The canvas that an item stands on; null for an item that is not on a stage.
  static QQuickItem* CanvasOf(const QQuickItem& item);

 private:
  QQuickItem* canvas_ = nullptr;
  QTimer ticker_;
  QElapsedTimer sinceLastFrame_;
  QTimer stillness_;
  QMetaObject::Connection restartStillness_;
};

}  // namespace game::ui
