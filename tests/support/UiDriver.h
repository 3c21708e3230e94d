#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/panel/GameScene.h"

class QQuickItem;
class QQuickWindow;

namespace game::ui {
class Stage;
}

namespace game::test {

/// A scene with nothing of its own, to open windows in.
class BlankScene : public GameScene {
 public:
  using GameScene::GameScene;
  std::string TemplateName() const override { return "GameScene"; }
};

/// Plays the real interface: taps, drags and types through the window's events, and steps the frame clock
/// and the stopped wall clock. What cannot be done throws, and the running test fails if Qt or QML warned of
/// anything from its start to its end, the game's teardown included. One per process.
class UiDriver {
 public:
  /// Where the device's clocks stand as a driver starts: 2026-05-18 10:00.
  static constexpr double kStartOfTests = 868 * 86'400 + 10 * 3600;

  enum class Graphics {
    /// 2D pixels without a display. 3D is not drawn.
    Software,
    /// 2D and 3D go through the motions, but no pixels come out.
    Null,
    /// Real pixels; needs a display.
    OpenGL,
  };

  static constexpr float kFrame = 1.0F / 60;

  explicit UiDriver(Graphics graphics = Graphics::Software);
  virtual ~UiDriver();

  void ShowBlankScene();

  /// Runs frames for `seconds`, one at least.
  void Step(float seconds = kFrame);

  /// Runs frames until `done`; throws when that takes unreasonably long. `what` is for the failure's text.
  void StepUntil(const std::function<bool()>& done, const std::string& what = "a condition");

  /// Lets windows finish opening and closing.
  void Settle();

  /// Lays the screen out and draws it.
  void Draw();

  /// Scrolls the control into view and taps its middle. Whatever lies on top gets the tap, as for a player.
  void Tap(const ui::Node& control);

  /// Taps the topmost visible text that reads `text`.
  void TapText(const std::string& text);

  // Points are canvas units.
  void TapAt(QPointF point);
  void TouchAt(QPointF point);
  void Drag(QPointF from, QPointF to);
  void Wheel(QPointF point, int notches);

  /// Replaces the field's text, as an input method would.
  void Type(const ui::Node& field, const std::string& text);

  /// Every visible text, without its markup.
  std::vector<std::string> Texts();
  bool Shows(std::string_view part);

  /// Writes build/screens/<name>.png.
  void SaveScreenshot(const std::string& name);

  /// What Qt and QML have complained of so far.
  const std::vector<std::string>& Warnings() const;

  QQuickWindow& Window() const;
  QPoint ToWindow(QPointF point) const;

 protected:
  /// Runs after each frame of the clock, to let its effects arrive.
  virtual void DeliverEvents();

 private:
  void ScrollIntoView(const ui::Node& control);

  std::unique_ptr<ui::Stage> stage_;
};

/// The visible items of the class `className` at or below `root`, in painting order.
std::vector<QQuickItem*> VisibleItems(QQuickItem& root, const char* className);

/// The visible Text items at or below `root` whose words are drawn, in painting order. A text of a
/// transparent colour is left out: it is the edge under an outlined label, and repeats the label's words.
std::vector<QQuickItem*> ShownTexts(QQuickItem& root);

/// What a Text item reads, without its markup.
std::string PlainTextOf(const QQuickItem& text);

}  // namespace game::test
