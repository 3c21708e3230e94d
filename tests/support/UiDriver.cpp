/*
 * Runs the game's window inside a test and plays it with made-up mouse, touch, wheel and keyboard
 * events. Game time is frozen at the start and moves only when Step advances it frame by frame;
 * the input methods end with a step, so their effects have been delivered on return. Points are
 * given on the canvas and turned into window pixels just before an event is sent. Qt's warnings
 * are gathered in a list shared by the whole process, which the constructor clears and the
 * destructor expects to be empty, so one driver may live at a time.
 */
#include "support/UiDriver.h"

#include <gmock/gmock.h>

#include <QColor>
#include <QDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QtQuickTest/quicktest.h>

#include <mutex>

#include "base/Failure.h"
#include "base/Strings.h"
#include "base/WallClock.h"
#include "engine/LetGo.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/quick/Stage.h"
#include "engine/quick/Widget.h"
#include "shell/Setup.h"

namespace game::test {
namespace {

// Settle steps this much game time, so that the animations a tap has started are over before the
// test looks.
constexpr float kLongestAnimation = 0.35F;

/// Written by the thread that draws too, where Qt's render loop has one of its own.
std::mutex warningsLock;
std::vector<std::string> warnings;
QtMessageHandler previousHandler = nullptr;

// Keeps warnings and all graver messages. Every message, kept or not, then goes on to the handler
// that stood before.
void NoteWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) {
    const std::scoped_lock lock(warningsLock);
    warnings.push_back(message.toStdString());
  }
  previousHandler(type, context, message);
}

QSGRendererInterface::GraphicsApi ApiOf(UiDriver::Graphics graphics) {
  if (graphics == UiDriver::Graphics::Software) return QSGRendererInterface::Software;
  return graphics == UiDriver::Graphics::Null ? QSGRendererInterface::Null : QSGRendererInterface::OpenGL;
}

// A control may be placed more than once; the first visible placement is taken, and null means
// that none is visible.
QQuickItem* VisibleItemOf(const ui::Node& control) {
  for (ui::Placement* placement : control.Placements()) {
    auto* widget = static_cast<ui::Widget*>(placement);
    if (widget->isVisible()) return widget;
  }
  return nullptr;
}

void ScrollAncestorsTo(const QQuickItem& item) {
  for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
    if (!outer->inherits("QQuickFlickable")) continue;
    const QRectF area = item.mapRectToItem(outer, item.boundingRect());
    // Negative when the item starts above the view, positive when it ends below. In a view 400
    // high, a top at -30 scrolls back by 30 and a bottom at 450 scrolls on by 50. An item too tall
    // for the view is aligned by its top if that is cut off.
    const double overshoot = area.top() < 0 ? area.top() : std::max(0.0, area.bottom() - outer->height());
    if (overshoot != 0) outer->setProperty("contentY", outer->property("contentY").toDouble() + overshoot);
  }
}

}  // namespace

UiDriver::UiDriver(Graphics graphics) {
  warnings.clear();
  // Installed before the game is set up, so that warnings from loading count too.
  previousHandler = qInstallMessageHandler(&NoteWarning);
  WallClock::Freeze(kStartOfTests);
  if (graphics != Graphics::Software) QQuickWindow::setSceneGraphBackend("rhi");
  // Qt takes the choice of backend and graphics API only before the first window is made, so both
  // come ahead of the stage.
  QQuickWindow::setGraphicsApi(ApiOf(graphics));
  InstallGame();
  ui::Templates::AddFolder(":/Dawnport/Sampler");
  stage_ = std::make_unique<ui::Stage>();
  stage_->show();
  if (!QTest::qWaitForWindowExposed(stage_.get())) throw Failure("the window did not appear");
}

UiDriver::~UiDriver() {
  // The window goes while the handler is still in place; otherwise warnings from its end would be
  // missed.
  stage_.reset();
  qInstallMessageHandler(previousHandler);
  // Bindings that outlive what they read complain only as the game is taken down.
  EXPECT_THAT(warnings, testing::IsEmpty()) << "Qt or QML warned while the game ran or ended";
}

void UiDriver::ShowBlankScene() {
  ui::Scenes::Define<BlankScene>("BlankScene");
  ui::Scenes::Load("BlankScene");
  Step();
}

void UiDriver::Step(float seconds) {
  // Rounds to whole frames but runs at least one: time for 2.4 frames gives 2, and 0 seconds still
  // gives 1. Both clocks move by the same amount before the events of that frame are delivered.
  for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames) {
    WallClock::Advance(kFrame);
    ui::FrameClock::Advance(kFrame);
    DeliverEvents();
  }
}

void UiDriver::DeliverEvents() {
  QCoreApplication::processEvents();
  ui::DeleteLetGoObjects();
}

void UiDriver::StepUntil(const std::function<bool()>& done, const std::string& what) {
  // Sixty seconds of real time, since game time moves with each step however long the step takes.
  // The condition is tested first, so one that already holds costs no frame.
  const QDeadlineTimer limit(std::chrono::seconds(60));
  while (!done()) {
    if (limit.hasExpired()) throw Failure("gave up waiting for " + what);
    Step();
  }
}

void UiDriver::Settle() {
  Step(kLongestAnimation);
  Draw();
}

void UiDriver::Draw() {
  // Sends the window its update request directly instead of waiting for the event loop to bring
  // one.
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(stage_.get(), &request);
}

void UiDriver::ScrollIntoView(const ui::Node& control) {
  // Outer lists are scrolled first, so that an inner list is in view before its own row is sought.
  if (control.Parent()) ScrollIntoView(*control.Parent());
  auto* list = qobject_cast<ui::List*>(control.Parent());
  if (!list) return;
  list->ScrollTo(static_cast<int>(std::ranges::find(list->Children(), &control) - list->Children().begin()));
  Draw();
}

void UiDriver::Tap(const ui::Node& control) {
  Draw();
  ScrollIntoView(control);
  // Looked up only after the scrolling, which may change what is visible.
  const QQuickItem* item = VisibleItemOf(control);
  if (!item) throw Failure(control.Name() + " is not on the screen");
  ScrollAncestorsTo(*item);
  TapAt(item->mapToItem(ui::Stage::CanvasOf(*item), item->boundingRect().center()));
}

void UiDriver::TapText(const std::string& text) {
  Draw();
  const std::vector<QQuickItem*> items = ShownTexts(*stage_->rootObject());
  const auto item =
      std::find_if(items.rbegin(), items.rend(), [&](auto* i) { return PlainTextOf(*i) == text; });
  if (item == items.rend()) throw Failure("no text on the screen reads " + text);
  ScrollAncestorsTo(**item);
  TapAt((*item)->mapToItem(ui::Stage::CanvasOf(**item), (*item)->boundingRect().center()));
}

void UiDriver::TapAt(QPointF point) {
  QTest::mouseClick(stage_.get(), Qt::LeftButton, {}, ToWindow(point));
  Step();
}

void UiDriver::TouchAt(QPointF point) {
  // One touch device serves all calls in the process.
  static QPointingDevice* const screen = QTest::createTouchDevice();
  // The sequence sends its event when the temporary dies at the end of the statement, so press and
  // release arrive as two events.
  QTest::touchEvent(stage_.get(), screen).press(0, ToWindow(point));
  QTest::touchEvent(stage_.get(), screen).release(0, ToWindow(point));
  Step();
}

void UiDriver::Drag(QPointF from, QPointF to) {
  constexpr int kMoves = 12;
  // Stamps the events only; nothing waits. The pause before letting go keeps the drag from being a flick.
  constexpr int kMoveMilliseconds = 16;
  constexpr int kPauseMilliseconds = 200;
  QTest::mousePress(stage_.get(), Qt::LeftButton, {}, ToWindow(from));
  Step();
  for (int move = 1; move <= kMoves; ++move) {
    // Moves in twelve equal parts: from x 0 to 120 the pointer passes 10, 20 and so on up to 120.
    // A step after each lets the game follow the pointer as in a real drag.
    QTest::mouseMove(stage_.get(), ToWindow(from + (to - from) * move / kMoves), kMoveMilliseconds);
    Step();
  }
  QTest::mouseRelease(stage_.get(), Qt::LeftButton, {}, ToWindow(to), kPauseMilliseconds);
  Step();
}

void UiDriver::Wheel(QPointF point, int notches) {
  const QPoint at = ToWindow(point);
  QWheelEvent event(at, stage_->mapToGlobal(at), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(stage_.get(), &event);
  Step();
}

void UiDriver::Type(const ui::Node& field, const std::string& text) {
  Tap(field);
  QQuickItem* editor = stage_->activeFocusItem();
  // The tap should have given the field the focus. If something else has it, typing would go
  // astray, so this throws.
  if (!editor || !editor->inherits("QQuickTextInput")) throw Failure(field.Name() + " takes no typing");
  QTest::keySequence(stage_.get(), QKeySequence::SelectAll);
  if (text.empty()) {
    QTest::keyClick(stage_.get(), Qt::Key_Delete);
  } else {
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(editor, &event);
  }
  Step();
}

std::vector<std::string> UiDriver::Texts() {
  // Only a layout that is due can change which texts are in sight. A frame drawn with none shows what a text
  // read the last time, and one that the window did not ask for is drawn without being shown, so that nothing
  // waits for it: the GL driver queues each such frame for its drawing threads, and keeps the room of as many
  // as it has ever had queued at once. Waiting on two texts, a step drew three frames, and kept 300 MB.
  if (QQuickTest::qIsPolishScheduled(stage_.get())) Draw();
  std::vector<std::string> texts;
  for (const QQuickItem* item : ShownTexts(*stage_->rootObject())) {
    if (std::string text = PlainTextOf(*item); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

bool UiDriver::Shows(std::string_view part) {
  return std::ranges::any_of(Texts(), [part](const std::string& text) { return Contains(text, part); });
}

void UiDriver::SaveScreenshot(const std::string& name) {
  const QDir folder(QCoreApplication::applicationDirPath() + "/../screens");
  if (!folder.mkpath(".") ||
      !stage_->grabWindow().save(folder.filePath(QString::fromStdString(name + ".png")))) {
    throw Failure("could not save the picture " + name);
  }
}

const std::vector<std::string>& UiDriver::Warnings() const { return warnings; }

QQuickWindow& UiDriver::Window() const { return *stage_; }

// Rounds to the nearest whole pixel, as Qt's test events take integer points.
QPoint UiDriver::ToWindow(QPointF point) const {
  return ui::Stage::CanvasOf(*stage_->rootObject())->mapToScene(point).toPoint();
}

// Lists a parent before its children and siblings by rising z, equal ones in their own order, so
// that later entries lie on top of earlier siblings. Callers search from the back for the topmost.
// A hidden or fully transparent item leaves out its whole subtree.
std::vector<QQuickItem*> VisibleItems(QQuickItem& root, const char* className) {
  std::vector<QQuickItem*> found;
  if (!root.isVisible() || root.opacity() == 0) return found;
  if (root.inherits(className)) found.push_back(&root);
  QList<QQuickItem*> children = root.childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children)
    std::ranges::copy(VisibleItems(*child, className), std::back_inserter(found));
  return found;
}

std::vector<QQuickItem*> ShownTexts(QQuickItem& root) {
  std::vector<QQuickItem*> texts = VisibleItems(root, "QQuickText");
  // A text can be visible as an item and yet be drawn in a fully transparent colour; it is not
  // counted as shown.
  std::erase_if(texts,
                [](const QQuickItem* text) { return text->property("color").value<QColor>().alpha() == 0; });
  return texts;
}

std::string PlainTextOf(const QQuickItem& text) {
  // Reads the text as HTML and drops the tags: "<b>5</b> left" becomes "5 left".
  return QTextDocumentFragment::fromHtml(text.property("text").toString()).toPlainText().toStdString();
}

}  // namespace game::test
