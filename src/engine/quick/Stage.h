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

  /// The canvas that an item stands on; null for an item that is not on a stage.
  static QQuickItem* CanvasOf(const QQuickItem& item);

 private:
  QQuickItem* canvas_ = nullptr;
  QTimer ticker_;
  QElapsedTimer sinceLastFrame_;
};

}  // namespace game::ui
