#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickView>
#include <QQuickWindow>
#include <QRawFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QThread>
#include <QUrl>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "base/Failure.h"
#include "base/Strings.h"
#include "engine/Heap.h"
#include "engine/Markup.h"
#include "engine/Pictures.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/TextFont.h"
#include "engine/quick/Stage.h"
#include "engine/quick/Widget.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/dialogs/MsgInfo.h"
#include "support/Inspection.h"
#include "support/Sampler.h"
#include "support/UiTest.h"
#include "support/core/LogCapture.h"

namespace game::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Engine = UiTest;

/// Makes the QML `source` and shows it over the window's scene, settled.
std::unique_ptr<QObject> ShowQml(UiDriver& driver, const char* source) {
  QQmlComponent component(qmlEngine(driver.Window().contentItem()));
  component.setData(source, {});
  std::unique_ptr<QObject> made(component.create());
  if (!made) throw Failure("cannot make the QML: " + component.errorString().toStdString());
  qobject_cast<QQuickItem*>(made.get())->setParentItem(driver.Window().contentItem());
  driver.Settle();
  return made;
}

struct Probe : BaseMono {
  using BaseMono::BaseMono;
  void Awake() override { calls += "awake "; }
  void OnEnable() override { calls += "enable "; }
  void OnDisable() override { calls += "disable "; }
  void Start() override { calls += "start "; }
  void Update(float) override { calls += "update "; }

  std::string calls;
};

TEST_F(Engine, HooksFollowActivationAndWaitsEndWithIt) {
  auto& probe = ui::Scenes::Persistent().Add<Probe>();
  const Action<> note{&probe, [&] { probe.calls += "waited "; }};
  probe.VornWait(kFrame, note);
  probe.SetActive(false);
  probe.VornWait(kFrame, note);
  Step();
  probe.SetActive(true);
  probe.VornWait(2 * kFrame, note);
  Step(2 * kFrame);
  EXPECT_EQ(probe.calls, "awake enable disable enable start update update waited ");
}

TEST_F(Engine, AFailingTapDelayOrStepIsLoggedAndTheGameGoesOn) {
  const LogCapture log;
  auto& page = OpenSampler().widgets;
  int frames = 0;
  page.button.OnClick({&page, [] { throw Failure("bad tap"); }});
  ui::FrameClock::After(0, {&page, [] { throw Failure("bad delay"); }});
  ui::FrameClock::EveryFrame({&page, [](float) { throw 42; }});
  ui::FrameClock::EveryFrame({&page, [&](float) { ++frames; }});
  Tap(page.button);
  Tap(page.button);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(log.Count("bad tap"), 2);
  EXPECT_EQ(log.Count("bad delay"), 1);
  EXPECT_EQ(log.Count("unknown failure"), 2);
}

struct BrokenPanel : UIPanel {
  using UIPanel::UIPanel;
};

// A template with a fault, as a build can ship, is logged; the window stays, empty, and can be closed.
TEST_F(Engine, AWindowWhoseTemplateHasAFaultIsLoggedAndCanBeClosed) {
  const QTemporaryDir folder;
  QFile file(folder.filePath("BrokenPanel.qml"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("import QtQuick\nItem { width: }\n");
  file.close();
  ui::Templates::AddFolder(folder.path());
  const LogCapture log;
  UIPanel::Open<BrokenPanel>();
  Settle();
  EXPECT_TRUE(log.Has("BrokenPanel.qml")) << testing::PrintToString(log.Lines());
  UIPanel::ClosePanel();
  Settle();
  EXPECT_EQ(UIPanel::Top(), nullptr);
}

/// An object that only the script heap holds, which goes once its garbage is collected.
QPointer<QObject> ScriptGarbage(UiDriver& driver) {
  auto* object = new QObject;
  qmlEngine(driver.Window().contentItem())->newQObject(object);
  return object;
}

// Making a template leaves much script garbage. It is collected as the window made closes, or once a scene is
// made, so that no collection the script engine starts of itself falls into the opening of the next window; a
// reopening, which makes nothing, leaves it to the script engine.
TEST_F(Engine, TheScriptGarbageOfMakingIsCollectedAsAWindowClosesOrASceneIsMade) {
  const QPointer<QObject> beforeOpening = ScriptGarbage(*this);
  OpenSampler();
  Settle();
  EXPECT_TRUE(beforeOpening);
  UIPanel::ClosePanel();
  Settle();
  EXPECT_FALSE(beforeOpening);

  const QPointer<QObject> beforeReopening = ScriptGarbage(*this);
  OpenSampler();
  Settle();
  UIPanel::ClosePanel();
  Settle();
  EXPECT_TRUE(beforeReopening);

  ShowBlankScene();
  Step();
  EXPECT_FALSE(beforeReopening);
}

TEST(Markup, HonoursOnlyColourBoldAndLineBreaks) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#FF0000>a</color>", "<font color=\"#FF0000\">a</font>"},
      {"<color='#00ff00'><b>a</b>", "<font color=\"#00ff00\"><b>a</b>"},
      {"a\r\nb\nc", "a<br>b<br>c"},
      {"<color=#12\"456>", "&lt;color=#12\"456&gt;"},
      {"<color=#123", "&lt;color=#123"},
      {"&#60;img", "&amp;#60;img"},
  };
  for (const auto& [markup, styled] : cases) EXPECT_EQ(ui::MarkupToStyledText(markup), styled);
}

TEST_F(Engine, ForeignTagsAndPlayersMarkupAreShownAsWritten) {
  ui::Text& text = OpenSampler().widgets.text;
  const std::string image = "<img src=\"http://127.0.0.1:1/a.png\">";
  text.SetRich(image + "<b>" + EscapeMarkup("</b>&lt;") + "</b>");
  EXPECT_THAT(Texts(), Contains(image + "</b>&lt;"));
  text.Set("<b>甲</b>");
  EXPECT_THAT(Texts(), Contains("<b>甲</b>"));
}

// A label's alignment is its own, whichever way its text is written.
TEST_F(Engine, ATextWrittenRightToLeftKeepsItsLabelsAlignment) {
  ui::Text& text = OpenSampler().widgets.text;
  text.Set("مرحبا");
  Settle();
  const std::vector<QQuickItem*> items = VisibleItems(*Window().contentItem(), "QQuickText");
  const auto shown = std::ranges::find_if(
      items, [](const QQuickItem* item) { return item->property("text").toString() == "مرحبا"; });
  ASSERT_NE(shown, items.end());
  EXPECT_EQ((*shown)->property("effectiveHorizontalAlignment").toInt(), int{Qt::AlignLeft});
}

// While one item takes hover events, every frame that changes anything walks all items with the pointer.
TEST_F(Engine, NoTextTakesHoverEventsAfterItsTextChanges) {
  auto& page = OpenSampler().widgets;
  // The bar's caption is outlined: its edge is a text of its own.
  for (ui::Text* text : {&page.text, &page.bar._value_text}) {
    text->SetRich("<b>甲</b>");
    Settle();
    text->Set("乙");
    Settle();
  }
  const std::vector<QQuickItem*> items = VisibleItems(*Window().contentItem(), "QQuickText");
  ASSERT_THAT(items, testing::Not(IsEmpty()));
  EXPECT_EQ(std::ranges::count_if(items, &QQuickItem::acceptHoverEvents), 0);
}

TEST_F(Engine, APictureNameCannotLeaveItsFolder) {
  EXPECT_TRUE(GT::LoadSprite("Images/lumo/logo/logo32"));
  EXPECT_FALSE(GT::LoadSprite("Images/lumo/goods/../logo/logo32"));
  EXPECT_FALSE(GT::SetSpriteByWeb("http://host/a.png", "not a picture"));
  EXPECT_EQ(GT::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Engine, PicturesPaintedSideBySideAreThosePaintedWhenShown) {
  const std::vector<std::string> goods = {"apple", "water", "seeds", "wheat", "bread", "cheese", "apple"};
  std::vector<Sprite> sprites;
  for (const std::string& name : goods) sprites.push_back(GT::LoadSprite("Images/lumo/goods/" + name));
  int painted = 0;
  ui::Pictures::Define("test/main-thread", [&painted] {
    ++painted;
    return ui::Pictures::PaintEmoji("🍎");
  });
  sprites.emplace_back("test/main-thread");

  ui::Pictures::Prepare(sprites);
  EXPECT_EQ(painted, 0) << "a picture that a caller defines is painted when shown, by the main thread";
  EXPECT_EQ(ui::Pictures::ImageOf(sprites[0]), ui::Pictures::PaintEmoji("🍎"));
  EXPECT_EQ(ui::Pictures::ImageOf(sprites[5]), ui::Pictures::PaintEmoji("🧀"));
  ui::Pictures::ImageOf(sprites.back());
  EXPECT_EQ(painted, 1);
}

// A window that shows one picture after making other items has it painted meanwhile.
TEST_F(Engine, APicturePreparedAloneIsPaintedBesideTheMainThread) {
  std::promise<std::thread::id> painter;
  std::future<std::thread::id> painted = painter.get_future();
  ui::Pictures::Define(
      "test/alone",
      [&painter] {
        painter.set_value(std::this_thread::get_id());
        return ui::Pictures::PaintEmoji("🍎");
      },
      ui::Pictures::Painting::OnAnyThread);
  ui::Pictures::Prepare({Sprite("test/alone")});
  ASSERT_EQ(painted.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_NE(painted.get(), std::this_thread::get_id());
  EXPECT_EQ(ui::Pictures::ImageOf(Sprite("test/alone")), ui::Pictures::PaintEmoji("🍎"));
}

// A picture that a window shows larger than it was kept is painted anew beside the main thread, while the
// window makes its other items; when it turns out to be kept large enough, that painting is let go.
TEST_F(Engine, APicturePreparedLargerIsPaintedAnewBesideTheMainThreadWhenKeptSmaller) {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::thread::id> painters;
  ui::Pictures::Define(
      "test/larger",
      [&] {
        const std::lock_guard lock(mutex);
        painters.push_back(std::this_thread::get_id());
        changed.notify_all();
        return ui::Pictures::PaintEmoji("🍎");
      },
      ui::Pictures::Painting::OnAnyThread);
  const Sprite sprite("test/larger");
  const auto paintings = [&](size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(5), [&] { return painters.size() >= count; });
  };
  EXPECT_EQ(ui::Pictures::ImageAt(sprite, {40, 40}).size(), QSize(40, 40));
  ASSERT_TRUE(paintings(1));

  ui::Pictures::PrepareLarger(sprite);
  ASSERT_TRUE(paintings(2));
  EXPECT_NE(painters[1], std::this_thread::get_id());
  EXPECT_EQ(ui::Pictures::ImageAt(sprite, {100, 100}).size(), QSize(100, 100));

  ui::Pictures::PrepareLarger(sprite);
  EXPECT_EQ(ui::Pictures::ImageAt(sprite, {60, 60}).size(), QSize(60, 60));
  ui::Pictures::PrepareLarger(sprite);
  EXPECT_EQ(ui::Pictures::ImageAt(sprite, {136, 136}).size(), QSize(136, 136));
  const std::lock_guard lock(mutex);
  EXPECT_EQ(painters[0], std::this_thread::get_id());
}

// The painters take their work in the order it came: a picture that none of them has begun when it is shown
// is painted there and then, not waited for behind the others.
TEST_F(Engine, APictureThatNoPainterHasBegunIsPaintedWhereItIsShown) {
  std::promise<void> open;
  const std::shared_future<void> gate = open.get_future().share();
  std::vector<Sprite> sprites;
  for (int held = 0; held < 4; ++held) {
    const std::string path = "test/held" + std::to_string(held);
    ui::Pictures::Define(
        path,
        [gate] {
          gate.wait_for(std::chrono::seconds(10));
          return ui::Pictures::PaintEmoji("🍎");
        },
        ui::Pictures::Painting::OnAnyThread);
    sprites.emplace_back(path);
  }
  std::thread::id painter;
  ui::Pictures::Define(
      "test/queued",
      [&painter] {
        painter = std::this_thread::get_id();
        return ui::Pictures::PaintEmoji("🍐");
      },
      ui::Pictures::Painting::OnAnyThread);
  sprites.emplace_back("test/queued");

  ui::Pictures::Prepare(sprites);
  EXPECT_EQ(ui::Pictures::ImageOf(sprites.back()), ui::Pictures::PaintEmoji("🍐"));
  EXPECT_EQ(painter, std::this_thread::get_id());
  open.set_value();
  for (const Sprite& held : sprites) EXPECT_EQ(ui::Pictures::ImageOf(held).size(), QSize(136, 136));
}

// A template's pictures were painted one after another as each was shown, on the main thread: each of these
// waits for all of them to have begun.
TEST_F(Engine, TheTemplatesPicturesArePaintedSideBySide) {
  constexpr int kPictures = 4;
  std::mutex mutex;
  std::condition_variable changed;
  int begun = 0;
  std::atomic<int> alone = 0;
  std::string pictures;
  for (int at = 0; at < kPictures; ++at) {
    const std::string path = "test/together" + std::to_string(at);
    ui::Pictures::Define(
        path,
        [&] {
          std::unique_lock lock(mutex);
          ++begun;
          changed.notify_all();
          if (!changed.wait_for(lock, std::chrono::seconds(5), [&begun] { return begun == kPictures; }))
            ++alone;
          return ui::Pictures::PaintEmoji("🍇");
        },
        ui::Pictures::Painting::OnAnyThread);
    pictures += " Picture { width: 40; height: 40; path: \"" + path + "\" }";
  }
  const std::unique_ptr<QObject> made =
      ShowQml(*this, ("import QtQuick; import Dawnport.Engine\nRow {" + pictures + " }").c_str());
  EXPECT_EQ(alone, 0);
  for (const QQuickItem* item : made->findChildren<QQuickItem*>()) {
    if (!item->inherits("QQuickImage")) continue;
    EXPECT_EQ(item->property("status").toInt(), 1) << "ready";
  }
}

// A thread keeps its fonts while it lives, and the main thread, which paints a picture shown alone, while the
// game runs: what painting an emoji drew, in colour and at full size, does not stay in them.
TEST_F(Engine, PaintingAnEmojiLeavesNoGlyphsInTheFontsOfTheThread) {
  const QImage painted = ui::Pictures::PaintEmoji("🍎");
  QFont font("Noto Color Emoji");
  font.setPixelSize(109);  // that of the painting
  QFontEngine* engine = QFontPrivate::get(QFont(font, &painted))->engineForScript(QChar::Script_Common);
  ASSERT_NE(engine, nullptr);
  std::vector<QFontEngine*> engines = {engine};
  if (engine->type() == QFontEngine::Multi) {
    const auto* multi = static_cast<const QFontEngineMulti*>(engine);
    for (int at = 0; at <= multi->fallbackFamilyCount(); ++at) engines.push_back(multi->engine(at));
  }
  for (const QFontEngine* one : engines) {
    if (!one) continue;
    for (const QFontEngine::GlyphFormat format : {QFontEngine::Format_ARGB, QFontEngine::Format_A8}) {
      for (const QColor& color : {QColor(), QColor(Qt::white)})
        EXPECT_EQ(one->glyphCache(nullptr, format, QTransform(), color), nullptr)
            << one->fontDef.families.join(",").toStdString();
    }
  }
}

// A painted picture is kept at the largest size it has been shown at, as the very pixels given for that size,
// keeps its painted size, and is painted anew only when it is asked for larger than it is kept. A downloaded
// one, which cannot be painted anew, is kept whole.
TEST_F(Engine, APictureIsKeptNoLargerThanItIsShown) {
  int painted = 0;
  ui::Pictures::Define("test/counted", [&painted] {
    ++painted;
    return ui::Pictures::PaintEmoji("🍎");
  });
  const Sprite sprite("test/counted");
  struct Case {
    QSize asked, size, kept;
    int paintings;
  };
  for (const auto& [asked, size, kept, paintings] : {
           Case{{40, 40}, {40, 40}, {40, 40}, 1},
           Case{{0, 50}, {50, 50}, {50, 50}, 2},
           Case{{90, 45}, {45, 45}, {50, 50}, 2},
           Case{{100, 100}, {100, 100}, {100, 100}, 3},
           Case{{80, 80}, {80, 80}, {100, 100}, 3},
           Case{{}, {136, 136}, {136, 136}, 4},
           Case{{500, 500}, {136, 136}, {136, 136}, 4},
           Case{{40, 40}, {40, 40}, {136, 136}, 4},
       }) {
    const QImage given = ui::Pictures::ImageAt(sprite, asked);
    EXPECT_EQ(given.size(), size) << asked.width() << "x" << asked.height();
    EXPECT_EQ(ui::Pictures::ImageOf(sprite).size(), kept) << asked.width() << "x" << asked.height();
    if (size == kept) {
      EXPECT_EQ(ui::Pictures::ImageOf(sprite).cacheKey(), given.cacheKey()) << "kept twice";
    }
    EXPECT_EQ(painted, paintings) << asked.width() << "x" << asked.height();
    EXPECT_EQ(ui::Pictures::SizeOf(sprite), QSize(136, 136));
  }

  QImage wide(200, 100, QImage::Format_ARGB32);
  wide.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  wide.save(&buffer, "PNG");
  const Sprite downloaded = ui::Pictures::Decode("test/downloaded", png.toStdString());
  EXPECT_EQ(ui::Pictures::ImageAt(downloaded, {50, 50}).size(), QSize(50, 25));
  EXPECT_EQ(ui::Pictures::ImageOf(downloaded).size(), QSize(200, 100));
}

TEST_F(Engine, APictureThatFailsBesideTheMainThreadFailsAgainWhereItIsShown) {
  std::atomic<int> tries = 0;
  ui::Pictures::Define(
      "test/failing",
      [&tries]() -> QImage {
        ++tries;
        throw Failure("no paint");
      },
      ui::Pictures::Painting::OnAnyThread);
  const std::vector<Sprite> sprites = {Sprite("test/failing"), GT::LoadSprite("Images/lumo/goods/milk")};
  ui::Pictures::Prepare(sprites);
  EXPECT_EQ(ui::Pictures::ImageOf(sprites[1]), ui::Pictures::PaintEmoji("🥛"));
  EXPECT_THROW(ui::Pictures::ImageOf(sprites[0]), Failure);
  EXPECT_EQ(tries, 2);
}

TEST_F(Engine, TakesTouchChineseTypingAndSliding) {
  auto& page = OpenSampler().widgets;
  Settle();
  TouchAt(page.choice.Rect()->center());
  EXPECT_TRUE(page.choice.IsChoice());

  Type(page.field, "晨光实业");
  Type(page.field, "海湾");
  EXPECT_EQ(page.field.Get(), "海湾");
  page.field.Set("改写");
  EXPECT_EQ(Window().activeFocusItem()->property("text").toString(), "改写");

  float volume = 0;
  page.slider.OnChanged({&page, [&](float value) { volume = value; }});
  Drag(page.slider.Rect()->center(), page.slider.Rect()->bottomRight());
  EXPECT_EQ(volume, 1);
}

TEST_F(Engine, ALongListMakesItemsOnlyForRowsInSightAndKeepsItsPlace) {
  auto& list = OpenSampler(1).list;
  list.FillWith(5000);
  Settle();
  EXPECT_LT(std::ranges::count_if(list.rows.Rows(), [](auto* row) { return row->Rect().has_value(); }), 10);

  Tap(list.rows.Rows()[4000]->pick);
  EXPECT_EQ(list.picked, 4000);
  list.FillWith(4500);
  EXPECT_TRUE(Shows("第4000行"));
  list.FillWith(0);
  Step();
  EXPECT_TRUE(Shows("暂无内容"));
}

// A window shown again fills its lists again: the rows and their items stay, and only what differs changes.
TEST_F(Engine, ARefillKeepsTheRowsThatItHasAndTheirItems) {
  const auto itemOf = [](const ui::Node& control) {
    return control.Placements().empty() ? nullptr : dynamic_cast<QQuickItem*>(control.Placements().front());
  };
  auto& list = OpenSampler(1).list;
  list.FillWith(3);
  Settle();
  const std::vector<SamplerRow*> rows = list.rows.Rows();
  const QPointer<QQuickItem> label = itemOf(rows.back()->name);
  ASSERT_TRUE(label);

  list.FillWith(3);
  Settle();
  EXPECT_EQ(list.rows.Rows(), rows);
  EXPECT_EQ(itemOf(rows.back()->name), label.data());

  list.FillWith(4);
  Settle();
  EXPECT_EQ(list.rows.Rows().size(), 4);
  EXPECT_TRUE(std::ranges::equal(list.rows.Rows() | std::views::take(3), rows));
  Tap(list.rows.Rows()[2]->pick);
  EXPECT_EQ(list.picked, 2);

  // The rows that go are taken back when their places come again.
  const std::vector<SamplerRow*> four = list.rows.Rows();
  list.FillWith(2);
  Step();
  EXPECT_TRUE(std::ranges::equal(list.rows.Rows(), rows | std::views::take(2)));
  EXPECT_FALSE(Shows("第3行"));
  list.FillWith(4);
  Settle();
  EXPECT_EQ(list.rows.Rows(), four);
  EXPECT_TRUE(Shows("第3行"));
  Tap(list.rows.Rows()[3]->pick);
  EXPECT_EQ(list.picked, 3);
}

// A list shown with fewer rows, and later with more, takes the items of the rows that went for those that
// come; meanwhile they show nothing.
TEST_F(Engine, AListKeepsTheItemsOfRowsThatGoForThoseThatCome) {
  const auto itemsOf = [](const std::vector<SamplerRow*>& rows) {
    QSet<ui::Placement*> items;
    for (const SamplerRow* row : rows | std::views::drop(1)) {
      for (ui::Placement* placement : row->Placements()) items << placement;
      for (ui::Placement* placement : row->name.Placements()) items << placement;
    }
    return items;
  };
  auto& list = OpenSampler(1).list;
  list.FillWith(3);
  Settle();
  const QSet<ui::Placement*> items = itemsOf(list.rows.Rows());
  ASSERT_EQ(items.size(), 4);

  list.FillWith(1);
  Settle();
  EXPECT_TRUE(Shows("第0行"));
  EXPECT_FALSE(Shows("第1行") || Shows("第2行"));

  list.FillWith(3);
  Settle();
  EXPECT_EQ(itemsOf(list.rows.Rows()), items);
  SamplerRow& last = *list.rows.Rows().at(2);
  EXPECT_TRUE(Shows("第2行"));
  EXPECT_GT(last.Rect()->top(), list.rows.Rows().at(1)->Rect()->bottom() - 1);
  Tap(last.pick);
  EXPECT_EQ(list.picked, 2);
}

// A toast that has risen and faded gives its item to the next, which shows only its own text, at rest.
TEST_F(Engine, AToastsItemIsKeptForTheNextToast) {
  MsgInfo& first = MsgInfo::Open().InitShow("甲");
  Settle();
  ASSERT_EQ(first.Placements().size(), 1U);
  auto* const item = dynamic_cast<QQuickItem*>(first.Placements().front());
  const auto placeOf = [](const ui::Node& part) {
    return dynamic_cast<const QQuickItem*>(part.Placements().at(0))->mapToScene({0, 0});
  };
  const QPointF atRest = placeOf(first.rect);
  StepUntil([&] { return first.Placements().empty(); }, "the first toast to go");
  EXPECT_FALSE(Shows("甲"));

  MsgInfo& second = MsgInfo::Open().InitShow("乙");
  Settle();
  ASSERT_EQ(second.Placements().size(), 1U);
  EXPECT_EQ(dynamic_cast<QQuickItem*>(second.Placements().front()), item);
  EXPECT_TRUE(Shows("乙"));
  EXPECT_FALSE(Shows("甲"));
  for (const ui::Node* part : {static_cast<ui::Node*>(&second.bg), static_cast<ui::Node*>(&second.text)}) {
    ASSERT_EQ(part->Placements().size(), 1U);
    EXPECT_EQ(dynamic_cast<const QQuickItem*>(part->Placements().front())->opacity(), 1);
  }
  EXPECT_EQ(placeOf(second.rect), atRest);
}

TEST_F(Engine, AListScrollsByDragAndWheelAndADragIsNoTap) {
  auto& list = OpenSampler(1).list;
  list.FillWith(50);
  Settle();
  const QPointF start = list.rows.Rows()[5]->pick.Rect()->center();
  Drag(start, start - QPointF(0, 700));
  EXPECT_FALSE(Shows("第0行"));
  EXPECT_EQ(list.picked, -1);
  StepUntil([&] {
    Wheel(start, 5);
    return Shows("第0行");
  });
}

TEST_F(Engine, ARowMayRefillItsOwnList) {
  auto& list = OpenSampler(1).list;
  list.FillWith(5);
  SamplerRow& last = *list.rows.Rows().back();
  last.pick.OnClick({&last, [&] {
                       list.FillWith(1);
                       last.name.Set("still here");
                     }});
  Tap(last.pick);
  Step();
  EXPECT_EQ(list.rows.Count(), 1);
}

/// Notes the controls that die while a widget still shows them.
class DeathWatch {
 public:
  void Watch(const ui::Node& control) {
    auto widgets = std::make_shared<std::vector<std::pair<QPointer<ui::Widget>, bool>>>();
    for (ui::Placement* placement : control.Placements()) {
      auto* widget = static_cast<ui::Widget*>(placement);
      widgets->emplace_back(widget, false);
      QObject::connect(widget, &ui::Widget::controlChanged, widget,
                       [widgets, index = widgets->size() - 1] { widgets->at(index).second = true; });
    }
    QObject::connect(&control, &QObject::destroyed, [shown = shownAtDeath_, widgets, name = control.Name()] {
      for (const auto& [widget, letGo] : *widgets) {
        if (widget && !letGo) shown->push_back(name);
      }
    });
  }

  const std::vector<std::string>& ShownAtDeath() const { return *shownAtDeath_; }

 private:
  // The controls may outlive the watch.
  std::shared_ptr<std::vector<std::string>> shownAtDeath_ = std::make_shared<std::vector<std::string>>();
};

// A list lays its items out again only before it is drawn, and a scene change destroys every window at once.
TEST_F(Engine, NoWidgetShowsAControlAsItDies) {
  auto& list = OpenSampler(1).list;
  list.FillWith(3);
  Settle();
  DeathWatch watch;
  std::vector<QPointer<SamplerRow>> rows;
  for (SamplerRow* row : list.rows.Rows()) {
    rows.emplace_back(row);
    watch.Watch(*row);
    watch.Watch(row->name);
  }
  // The rows that go are kept for their places, and die with the list.
  list.FillWith(1);
  Step();
  ui::Scenes::Load("BlankScene");
  Step();
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_TRUE(std::ranges::all_of(rows, [](const QPointer<SamplerRow>& row) { return row.isNull(); }));
  EXPECT_THAT(watch.ShownAtDeath(), IsEmpty());
}

// A row that leaves a strip keeps its item, hidden, and shows it again when it comes back: the item changes
// in nothing that the row shows as it did.
TEST_F(Engine, ARowThatLeavesAStripComesBackToItsItemAsItWas) {
  auto& window = UIPanel::Open<StripSampler>();
  window.FillWith(3);
  Settle();
  SamplerRow* const last = window.rows.Rows().back();
  auto& item = *dynamic_cast<QQuickItem*>(last->Placements().front());
  std::vector<std::unique_ptr<QSignalSpy>> changes;
  for (QQuickItem* text : VisibleItems(item, "QQuickText"))
    changes.push_back(std::make_unique<QSignalSpy>(text, SIGNAL(textChanged(QString))));
  for (QQuickItem* picture : VisibleItems(item, "QQuickImage"))
    changes.push_back(std::make_unique<QSignalSpy>(picture, SIGNAL(sourceChanged(QUrl))));
  ASSERT_EQ(changes.size(), 2U);

  window.FillWith(1);
  Settle();
  EXPECT_FALSE(Shows("第2项"));
  EXPECT_FALSE(item.isVisible());

  window.FillWith(3);
  Settle();
  EXPECT_EQ(window.rows.Rows().back(), last);
  EXPECT_TRUE(Shows("第2项"));
  EXPECT_EQ(dynamic_cast<QQuickItem*>(last->Placements().front()), &item);
  for (const auto& spy : changes) EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

TEST_F(Engine, AScreenOnWhichNothingMovesDrawsNoFrames) {
  auto& page = OpenSampler().widgets;
  page.progress._InitShowTime(0, 1);
  Settle();
  // Qt asks for a frame by a short timer; any that is due has come by the time a longer one ends.
  const auto letRequestsArrive = [] { QTest::qWait(50); };
  letRequestsArrive();
  const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
  Step(5);
  letRequestsArrive();
  EXPECT_EQ(frames.count(), 0);
  page.text.Set("changed");
  StepUntil([&] { return frames.count() > 0; });
}

// Those of the texts, of the world's tables and of the Latin alphabet, each once, made when nothing is drawn
// for a while; the texts that keep their glyphs are not drawn again. The same frame draws what windows draw
// in a way that the city does not, and lets it go after.
TEST_F(Engine, TheGamesOwnCharactersAreMadeWhenTheWindowIsStill) {
  auto& stage = static_cast<ui::Stage&>(Window());
  const QObject& root = *stage.rootObject();
  const QString characters = root.property("characters").toString();
  for (const QChar character : QString("晨港物语汉堡，。Az09%")) {
    EXPECT_TRUE(characters.contains(character)) << QString(character).toStdString();
  }
  const QList<QChar> each(characters.begin(), characters.end());
  EXPECT_EQ(QSet<QChar>(each.begin(), each.end()).size(), characters.size());

  const auto keepers = [&] {
    QList<QQuickItem*> found;
    const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
      if (item->property("text").toString() == characters) found << item;
      for (QQuickItem* child : item->childItems()) look(child);
    };
    look(stage.contentItem());
    return found;
  };
  const auto shapes = [&] { return VisibleItems(*stage.contentItem(), "QQuickShape"); };
  // The specks are drawn as the charts are, as all that the window draws is: inside a clip, on a pixel of the
  // window, where the driver fills it.
  const QRectF window(QPointF(), stage.size());
  const auto drawnAsChartsAre = [&](const QQuickItem& speck) {
    bool clipped = false;
    for (const QQuickItem* above = &speck; above; above = above->parentItem()) clipped |= above->clip();
    if (!clipped) return false;
    const QRectF shown = speck.mapRectToScene(speck.boundingRect()).intersected(window);
    return !shown.isEmpty() && shown.width() * shown.height() <= 1;
  };
  Settle();
  EXPECT_THAT(keepers(), IsEmpty()) << "made without being asked";
  const std::vector<QQuickItem*> shapesOfTheScene = shapes();
  std::ptrdiff_t drawnAhead = 0;
  std::ptrdiff_t notAsCharts = 0;
  const QMetaObject::Connection drawing = QObject::connect(&stage, &QQuickWindow::beforeSynchronizing, [&] {
    if (root.property("glyphs").toInt() != 1) return;
    std::vector<QQuickItem*> ahead = shapes();
    std::erase_if(ahead, [&](QQuickItem* shape) { return std::ranges::count(shapesOfTheScene, shape) > 0; });
    drawnAhead = std::max(drawnAhead, std::ssize(ahead));
    notAsCharts +=
        std::ranges::count_if(ahead, [&](const QQuickItem* speck) { return !drawnAsChartsAre(*speck); });
  });
  stage.MakeGlyphsWhenStill();
  ASSERT_TRUE(QTest::qWaitFor([&] { return stage.HasMadeGlyphs(); }, 5000));
  EXPECT_EQ(keepers().size(), 2);
  for (const QQuickItem* text : keepers()) EXPECT_FALSE(text->isVisible());
  QTest::qWait(100);  // the frame that hides them
  QObject::disconnect(drawing);
  EXPECT_GT(drawnAhead, 0) << "nothing was drawn ahead with the glyphs";
  EXPECT_EQ(notAsCharts, 0) << "a speck was unclipped, out of the window or larger than a pixel";
  EXPECT_EQ(shapes(), shapesOfTheScene) << "what was drawn ahead was kept";
  const QSignalSpy frames(&Window(), &QQuickWindow::frameSwapped);
  QTest::qWait(100);
  EXPECT_EQ(frames.count(), 0);
}

/// The text laid out on one line: the families of its runs, each once, "none" for a run with a missing glyph,
/// and its width.
std::pair<QStringList, qreal> LaidOut(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QString family = run.glyphIndexes().contains(0) ? "none" : run.rawFont().familyName();
    if (!families.contains(family)) families << family;
  }
  return {families, line.naturalTextWidth()};
}

// The game's texts and everyday Chinese are drawn from the face cut down for them, at the same widths as from
// the installed face it is cut from; rarer characters still come from that face, in either weight.
TEST_F(Engine, TheTextFaceDrawsTheGamesCharactersAsTheWholeFaceDoes) {
  const QString characters =
      static_cast<ui::Stage&>(Window()).rootObject()->property("characters").toString();
  const QString everyday =
      QString("¥½“”…　、（）！？％，．：；～￥") + "龙虎鸡鸭鹅猫狗猪牛羊马鱼虾蟹饺馒粥茶酒";
  for (const bool bold : {false, true}) {
    QFont font = QGuiApplication::font();
    font.setBold(bold);
    font.setPixelSize(40);
    QFont whole(ui::kWholeTextFamily);
    whole.setBold(bold);
    whole.setPixelSize(40);
    for (const QString& text : {characters, everyday}) {
      const auto [families, width] = LaidOut(text, font);
      EXPECT_THAT(families, ElementsAre(ui::kTextFamily)) << (bold ? "bold" : "regular");
      EXPECT_EQ(width, LaidOut(text, whole).second) << text.toStdString();
    }
    EXPECT_THAT(LaidOut("龘", font).first, ElementsAre(ui::kWholeTextFamily));
  }
}

// A widget that moves by less than a pixel is drawn again once its moves add up to one, or once it comes to
// rest.
TEST_F(Engine, AWidgetIsDrawnWhereItMovesOnlyWhenThatShows) {
  ui::Text& text = OpenSampler().widgets.text;
  const double unitsAPixel = 1000.0 / (ToWindow({1000, 0}).x() - ToWindow({0, 0}).x());
  text.SetOffset({10 * unitsAPixel, 0});
  Settle();
  const auto letRequestsArrive = [] { QTest::qWait(50); };
  letRequestsArrive();
  const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
  const auto moveBy = [&](double pixels) {
    text.SetOffset(text.Offset() + QPointF(pixels * unitsAPixel, 0));
    Step();
    letRequestsArrive();
  };
  const auto drawnTimes = [&](int count) {
    return QTest::qWaitFor([&] { return frames.count() >= count; }) && frames.count() == count;
  };
  for (int move = 0; move < 3; ++move) moveBy(0.3);
  EXPECT_EQ(frames.count(), 0);
  moveBy(0.3);
  EXPECT_TRUE(drawnTimes(1)) << "once it has moved by a pixel";
  moveBy(0.3);
  EXPECT_EQ(frames.count(), 1);
  Step();
  EXPECT_TRUE(drawnTimes(2)) << "once it is at rest";
  Step(1);
  letRequestsArrive();
  EXPECT_EQ(frames.count(), 2);
}

// A picture with mipmaps has a texture of its own, whose levels are made at each upload, and a texture shared
// by one picture with them and another without loses them: a picture is scaled down to the pixels it is shown
// at instead, never up, and taken whole where its scale changes as it is shown.
TEST_F(Engine, APictureIsPaintedAtThePixelsItIsShownAt) {
  const std::unique_ptr<QObject> made =
      ShowQml(*this,
              "import QtQuick; import Dawnport.Engine\n"
              "Item { Picture { width: 600; height: 600; path: \"Images/lumo/other/star1\" }"
              " Picture { width: 112; height: 112; path: \"Images/lumo/other/star1\" }"
              " Picture { width: 47; height: 47; path: \"Images/lumo/other/star1\" }"
              " Picture { width: 48; height: 24; path: \"Images/lumo/other/star1\" }"
              " Picture { width: 48; height: 48; scale: 2; path: \"Images/lumo/other/star1\" } }");
  auto* const pictures = qobject_cast<QQuickItem*>(made.get());
  const double zoom = std::min(Window().width() / 1080.0, Window().height() / 1920.0);
  std::vector<QSize> painted;
  for (const QQuickItem* item : pictures->findChildren<QQuickItem*>()) {
    if (!item->inherits("QQuickImage")) continue;
    EXPECT_EQ(item->property("status").toInt(), 1) << "ready";
    EXPECT_FALSE(item->property("mipmap").toBool());
    painted.emplace_back(qRound(item->implicitWidth()), qRound(item->implicitHeight()));
  }
  // The pictures are painted 136 pixels square.
  const auto shown = [zoom](double side) { return static_cast<int>(std::ceil(side * zoom)); };
  EXPECT_THAT(painted,
              ElementsAre(QSize(136, 136), QSize(shown(112), shown(112)), QSize(shown(47), shown(47)),
                          QSize(shown(24), shown(24)), QSize(136, 136)));
}

class PillsOnDisplay : public testing::TestWithParam<UiDriver::Graphics>, public UiDriver {
 protected:
  PillsOnDisplay() : UiDriver(GetParam()) { ShowBlankScene(); }

  /// Shows `shapes` on a field of `ground`, 500 by 700, and gives back what is drawn.
  QImage Show(const std::string& ground, const std::string& shapes) {
    made_ = ShowQml(
        *this, ("import QtQuick; import Dawnport.Engine\nRectangle { width: 500; height: 700; color: \"" +
                ground + "\"\n" + shapes + " }")
                   .c_str());
    return Window().grabWindow();
  }

 private:
  std::unique_ptr<QObject> made_;
};

/// A colour near the top of a shape shaded from lime down to blue, and one near its bottom.
void ExpectShadedFromLimeToBlue(const QColor& high, const QColor& low) {
  EXPECT_GT(high.green(), 200);
  EXPECT_LT(high.blue(), 55);
  EXPECT_GT(low.blue(), 200);
  EXPECT_LT(low.green(), 55);
}

// A pill is drawn from a picture of its ends, which the window keeps for pills of its colours and height, and
// which is stretched between them; the software renderer draws a picture of each pill whole.
TEST_P(PillsOnDisplay, AreRoundAtTheEndsFilledBetweenAndShadedFromTopToBottom) {
  const QImage shown =
      Show("black",
           " Pill { x: 100; y: 100; width: 300; height: 80; color: \"red\" }\n"
           " Pill { x: 100; y: 300; width: 200; height: 80; color: \"red\" }\n"
           " Pill { x: 100; y: 500; width: 300; height: 80; color: \"lime\"; bottomColor: \"blue\" }");
  const auto at = [&shown](int x, int y) { return shown.pixelColor(x, y); };
  for (const int top : {100, 300}) {
    const int right = top == 100 ? 400 : 300;
    EXPECT_EQ(at(250, top + 40), QColor(Qt::red)) << top;
    EXPECT_EQ(at(103, top + 40), QColor(Qt::red)) << "the left end's middle";
    EXPECT_EQ(at(right - 4, top + 40), QColor(Qt::red)) << "the right end's middle";
    EXPECT_EQ(at(250, top + 1), QColor(Qt::red)) << "the top edge";
    for (const QPoint corner : {QPoint(102, top + 2), QPoint(right - 3, top + 2), QPoint(102, top + 77),
                                QPoint(right - 3, top + 77)}) {
      EXPECT_EQ(at(corner.x(), corner.y()), QColor(Qt::black)) << corner.x() << "," << corner.y();
    }
  }
  ExpectShadedFromLimeToBlue(at(250, 503), at(250, 576));
  // Evenly between, across its ends too: at each row, the share of the way down its pixels' middle is.
  for (const int row : {20, 40, 60}) {
    const double down = (row + 0.5) / 80;
    for (const int x : {120, 250, 380}) {
      const QColor shaded = at(x, 500 + row);
      EXPECT_NEAR(shaded.green(), 255 * (1 - down), 3) << x << "," << row;
      EXPECT_NEAR(shaded.blue(), 255 * down, 3) << x << "," << row;
    }
  }
}

// A rounded rectangle is drawn from a picture of its ends at its height, stretched between them.
TEST_P(PillsOnDisplay, RoundedRectanglesAreRoundAtTheCornersWithTheirBorderInside) {
  const QImage shown =
      Show("black",
           " Rounded { x: 100; y: 100; width: 300; height: 200; radius: 40; color: \"blue\"\n"
           "           borderColor: \"yellow\"; borderWidth: 4 }\n"
           " Rounded { x: 100; y: 400; width: 300; height: 200; radius: 40; color: \"lime\";\n"
           "           bottomColor: \"blue\"; borderColor: \"red\"; borderWidth: 4 }");
  const auto at = [&shown](int x, int y) { return shown.pixelColor(x, y); };
  EXPECT_EQ(at(250, 200), QColor(Qt::blue)) << "the fill";
  EXPECT_EQ(at(250, 101), QColor(Qt::yellow)) << "the border, above";
  EXPECT_EQ(at(101, 200), QColor(Qt::yellow)) << "the border, on the left";
  EXPECT_EQ(at(101, 145), QColor(Qt::yellow)) << "the border, just below the corner";
  EXPECT_EQ(at(106, 108), QColor(Qt::black)) << "outside the corner";
  EXPECT_EQ(at(398, 200), QColor(Qt::yellow)) << "the border, on the right";
  EXPECT_EQ(at(250, 298), QColor(Qt::yellow)) << "the border, below";
  for (const QPoint corner : {QPoint(103, 103), QPoint(396, 103), QPoint(103, 296), QPoint(396, 296)})
    EXPECT_EQ(at(corner.x(), corner.y()), QColor(Qt::black)) << corner.x() << "," << corner.y();
  ExpectShadedFromLimeToBlue(at(250, 420), at(250, 580));
  int red = 0;
  for (int x = 95; x < 125; ++x) red += at(x, 500) == Qt::red ? 1 : 0;
  EXPECT_EQ(red, 4) << "the border, as wide as it is, over the gradient";
}

// Gauges that stand upright and the scroll mark are taller than wide, with the half of their width as radius:
// round at the top and bottom, straight at the sides between.
TEST_P(PillsOnDisplay, RoundedRectanglesTallerThanWideAreRoundAtTheTopAndBottom) {
  const QImage shown =
      Show("black", " Rounded { x: 100; y: 100; width: 40; height: 300; radius: width / 2; color: \"red\" }");
  const auto at = [&shown](int x, int y) { return shown.pixelColor(x, y); };
  for (const QPoint inside : {QPoint(120, 250), QPoint(101, 250), QPoint(138, 250), QPoint(120, 101),
                              QPoint(120, 398), QPoint(101, 120), QPoint(138, 380)}) {
    EXPECT_EQ(at(inside.x(), inside.y()), QColor(Qt::red)) << inside.x() << "," << inside.y();
  }
  for (const QPoint corner : {QPoint(102, 102), QPoint(137, 102), QPoint(102, 397), QPoint(137, 397)})
    EXPECT_EQ(at(corner.x(), corner.y()), QColor(Qt::black)) << corner.x() << "," << corner.y();
}

TEST_P(PillsOnDisplay, RoundedRectanglesHideWhatLiesBehindOnlyWhereTheyAreOpaque) {
  const QImage shown =
      Show("white",
           " Rounded { x: 100; y: 50; width: 300; height: 100; radius: 20; color: \"#80ff0000\" }\n"
           " Rounded { x: 100; y: 200; width: 300; height: 100; radius: 20; color: \"red\"; opacity: 0.5 }\n"
           " Rectangle { x: 150; y: 380; width: 200; height: 40; color: \"#80000000\" }\n"
           " Rounded { x: 100; y: 350; width: 300; height: 100; radius: 20; color: \"blue\"\n"
           "  Rectangle { x: 50; y: 130; width: 200; height: 40; color: \"#80000000\" } }\n"
           " Rounded { x: 100; y: 450; width: 300; height: 100; radius: 20; color: \"blue\"\n"
           "  Rectangle { x: 50; y: 30; width: 200; height: 40; color: \"#80000000\" } }");
  const auto at = [&shown](int x, int y) { return shown.pixelColor(x, y); };
  const auto near = [](const QColor& color, int red, int green, int blue) {
    return std::abs(color.red() - red) <= 3 && std::abs(color.green() - green) <= 3 &&
           std::abs(color.blue() - blue) <= 3;
  };
  for (const int y : {100, 250}) {
    const QColor middle = at(250, y);
    EXPECT_TRUE(near(middle, 255, 127, 127))
        << "translucent or fading, over white, at " << y << ": " << middle.name().toStdString();
  }
  EXPECT_EQ(at(250, 400), QColor(Qt::blue)) << "what lies under an opaque one";
  const QColor over = at(250, 500);
  EXPECT_TRUE(near(over, 0, 0, 127)) << "what lies over an opaque one: " << over.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engine, PillsOnDisplay,
                         testing::Values(UiDriver::Graphics::Software, UiDriver::Graphics::OpenGL),
                         [](const testing::TestParamInfo<UiDriver::Graphics>& info) {
                           return info.param == UiDriver::Graphics::Software ? "Software" : "OpenGL";
                         });

// Run with Qt's threaded render loop, as the game is where the driver allows it: the pictures of rounded ends
// are made on the thread that draws, and the window keeps one set of them for all its rounded rectangles.
TEST(RenderThreadOnDisplay, RoundedRectanglesOfOneLookShareTheirWindowsPictureOfTheirEnds) {
  UiDriver driver(UiDriver::Graphics::OpenGL);
  driver.ShowBlankScene();
  std::atomic<bool> drawnElsewhere = false;
  QObject::connect(
      &driver.Window(), &QQuickWindow::afterRendering, &driver.Window(),
      [&drawnElsewhere] {
        drawnElsewhere = QThread::currentThread() != QCoreApplication::instance()->thread();
      },
      Qt::DirectConnection);
  const auto made = ShowQml(driver,
                            "import QtQuick; import Dawnport.Engine\n"
                            "Rectangle { width: 500; height: 500; color: \"black\"\n"
                            " Pill { x: 100; y: 100; width: 300; height: 80; color: \"red\" }\n"
                            " Pill { x: 100; y: 300; width: 200; height: 80; color: \"red\" } }");
  const QImage shown = driver.Window().grabWindow();
  EXPECT_TRUE(drawnElsewhere) << "drawn on the window's own thread, not by the threaded render loop";
  EXPECT_EQ(shown.pixelColor(250, 140), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(200, 340), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(102, 102), QColor(Qt::black)) << "outside the corner";
  EXPECT_THAT(driver.Window().findChildren<QObject*>("rounded pictures", Qt::FindDirectChildrenOnly),
              testing::SizeIs(1));
}

// The picture is made at the canvas's pixels, and a window of another size scales the canvas anew. On the
// software renderer: a grab of the OpenGL window under Xvfb, once it is resized, shows the canvas black where
// the shape is.
TEST_F(Engine, RoundedRectanglesAreDrawnAnewAtTheScaleOfAResizedWindow) {
  const std::unique_ptr<QObject> made =
      ShowQml(*this,
              "import QtQuick; import Dawnport.Engine\n"
              "Rounded { x: 100; y: 100; width: 300; height: 200; radius: 40; color: \"blue\"\n"
              "          borderColor: \"yellow\"; borderWidth: 8 }");
  auto* const shape = qobject_cast<QQuickItem*>(made.get());
  shape->setParentItem(ui::Stage::CanvasOf(*shape));
  for (const QSize window : {QSize(540, 960), QSize(675, 1200), QSize(540, 960)}) {
    Window().resize(window);
    Settle();
    const QImage shown = Window().grabWindow();
    const QPoint middle = shape->mapToScene({150, 100}).toPoint();
    int yellow = 0;
    for (int y = 0; y < middle.y(); ++y) yellow += shown.pixelColor(middle.x(), y) == Qt::yellow ? 1 : 0;
    EXPECT_EQ(yellow, 8 * window.width() / 1080) << "the border above, sharp, at " << window.width();
  }
}

// A picture was asked for at every size that the layouts passed it through while its window was made, and
// painted anew at each that was larger than it was kept; a side of no length asked for it whole.
TEST_F(Engine, APictureThatALayoutSizesIsAskedForOnceItIsLaidOut) {
  int painted = 0;
  ui::Pictures::Define("test/laid-out", [&painted] {
    ++painted;
    return ui::Pictures::PaintEmoji("🍐");
  });
  const std::unique_ptr<QObject> made =
      ShowQml(*this,
              "import QtQuick; import QtQuick.Layouts; import Dawnport.Engine\n"
              "Item { width: 600; height: 400\n"
              " ColumnLayout { anchors.fill: parent\n"
              "  Tile { objectName: \"shown\"; path: \"test/laid-out\"; fill: 0.9\n"
              "         Layout.fillWidth: true; Layout.fillHeight: true }\n"
              "  Tile { objectName: \"flat\"; path: \"test/laid-out\"; Layout.preferredHeight: 0 } } }");

  EXPECT_EQ(painted, 1) << "painted anew at a size that it passed through";
  const auto status = [&made](const char* tile) {
    for (const QQuickItem* item : made->findChild<QQuickItem*>(tile)->findChildren<QQuickItem*>()) {
      if (item->inherits("QQuickImage")) return item->property("status").toInt();
    }
    return -1;
  };
  EXPECT_EQ(status("shown"), 1) << "ready";
  EXPECT_EQ(status("flat"), 0) << "a picture with no height is not asked for";
}

// The emoji of templates were painted anew, on the main thread, at every loading of every picture of one.
TEST_F(Engine, AnEmojiThatTemplatesShowIsPaintedOnceAndKept) {
  const std::unique_ptr<QObject> made =
      ShowQml(*this,
              "import QtQuick; import Dawnport.Engine\n"
              "Item { Picture { emoji: \"🍇\" } Picture { emoji: \"🍇\" } Picture { emoji: \"🥝\" }"
              " Picture { emoji: \"🍑\" } }");
  for (const QQuickItem* item : made->findChildren<QQuickItem*>()) {
    if (!item->inherits("QQuickImage")) continue;
    EXPECT_EQ(item->property("status").toInt(), 1) << "ready";
  }

  auto* const provider =
      static_cast<QQuickImageProvider*>(qmlEngine(Window().contentItem())->imageProvider("emoji"));
  const QString grapes = QString::fromLatin1(QUrl::toPercentEncoding("🍇"));
  QSize size;
  const QImage unsized = provider->requestImage(grapes, &size, {0, 0});
  EXPECT_LT(unsized.width(), size.width())
      << "an item not laid out yet is given the picture as kept, not whole";
  const QImage shown = provider->requestImage(grapes, &size, {});
  EXPECT_EQ(shown, ui::Pictures::PaintEmoji("🍇"));
  EXPECT_EQ(provider->requestImage(grapes, &size, {}).cacheKey(), shown.cacheKey()) << "painted again";
  const QString kiwi = QString::fromLatin1(QUrl::toPercentEncoding("🥝"));
  EXPECT_EQ(provider->requestImage(kiwi, &size, {}), ui::Pictures::PaintEmoji("🥝"));
}

TEST_F(Engine, TheCanvasKeepsItsWidthInAnyWindow) {
  auto& sampler = OpenSampler();
  for (const auto& [window, canvasHeight] : {std::pair{QSize(360, 840), 2520}, {QSize(1200, 960), 1920}}) {
    Window().resize(window);
    Settle();
    EXPECT_EQ(sampler.Rect()->toRect(), QRect(0, 0, 1080, canvasHeight));
    const bool before = sampler.widgets.choice.IsChoice();
    Tap(sampler.widgets.choice);
    EXPECT_NE(sampler.widgets.choice.IsChoice(), before);
  }
}

// The glyphs of texts are made at the pixel size that a title is shown at, in steps, and at the same size for
// every text, the stage's own included, so that all of them share one cache of glyphs.
TEST_F(Engine, TextsMakeTheirGlyphsAtTheSizeThatATitleIsShownAt) {
  OpenSampler();
  for (const auto& [window, glyphSize] :
       {std::pair{QSize(540, 960), 32}, {QSize(1080, 1920), 48}, {QSize(2160, 3840), 54}}) {
    Window().resize(window);
    Settle();
    QList<int> sizes;
    for (const QQuickItem* item : Window().contentItem()->findChildren<QQuickItem*>()) {
      if (item->inherits("QQuickText")) sizes << item->property("renderTypeQuality").toInt();
    }
    ASSERT_THAT(sizes, Not(IsEmpty()));
    EXPECT_THAT(sizes, Each(glyphSize)) << window.width() << " pixels wide";
  }
}

// An outlined label draws its edge as a second text under its own, which must be laid out as that one is and
// is left to it by the inspection.
TEST_F(Engine, AnOutlinedLabelsEdgeLiesUnderItsGlyphs) {
  auto& page = OpenSampler().widgets;
  page.bar.InitShow(12, 40);
  const std::string wide(60, 'w');
  for (const auto& [rich, plain] : {std::pair<std::string, std::string>{"12/40", "12/40"},
                                    {"<b>粗</b>体与细体", "粗体与细体"},
                                    {wide, wide}}) {
    page.bar._value_text.SetRich(rich);
    Settle();
    std::vector<QQuickItem*> texts = VisibleItems(*Window().contentItem(), "QQuickText");
    std::erase_if(texts, [&](const QQuickItem* text) { return PlainTextOf(*text) != plain; });
    ASSERT_EQ(texts.size(), 2) << rich;
    const auto [edge, glyphs] = std::pair(texts[0], texts[1]);
    EXPECT_EQ(edge->property("color").value<QColor>().alpha(), 0) << rich;
    EXPECT_EQ(edge->mapToScene({}), glyphs->mapToScene({})) << rich;
    EXPECT_EQ(edge->size(), glyphs->size()) << rich;
    for (const char* layout : {"contentWidth", "contentHeight", "truncated", "lineCount"})
      EXPECT_EQ(edge->property(layout), glyphs->property(layout)) << rich << " " << layout;
    if (plain == wide) {
      EXPECT_THAT(Defects(page), ElementsAre(HasSubstr("text is cut: " + wide)));
    } else {
      EXPECT_THAT(Defects(page), IsEmpty()) << rich;
    }
  }
}

TEST(Chart, MarksRoundValuesWithinItsRange) {
  ui::Chart chart(nullptr, "chart");
  chart.Set({.minimum = 3, .maximum = 87});
  EXPECT_THAT(chart.Ticks(), ElementsAre(20, 40, 60, 80));
  chart.Set({.minimum = 0, .maximum = 0});
  EXPECT_THAT(chart.Ticks(), ElementsAre(0));
}

TEST_F(Engine, TheInspectionFindsWhatItIsFor) {
  auto& list = OpenSampler(1).list;
  const ui::Text stray(&list, "stray");
  list.FillWith(2);
  list.rows.Rows()[0]->name.Set(std::string(100, 'w'));
  list.rows.Rows()[1]->name.Set("<b>a</b>");
  Settle();
  EXPECT_THAT(Defects(list),
              ElementsAre(HasSubstr("binds list/stray"), HasSubstr("is cut"), HasSubstr("raw")));
}

TEST(Heap, KeepsMappingLargeBlocksApartAfterOneIsFreed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator has a policy of its own";
#endif
  ui::Heap::MapLargeBlocksApart();
  const auto mapped = [] { return mallinfo2().hblkhd; };
  constexpr size_t kBlock = 4 * ui::Heap::kLargeBlock;
  const size_t before = mapped();
  void* volatile first = std::malloc(kBlock);
  EXPECT_GE(mapped(), before + kBlock);
  // By default, this is what raises the size from which blocks are mapped, and the next such block would
  // come from the heap, to stay there once freed.
  std::free(first);
  EXPECT_EQ(mapped(), before);
  void* volatile second = std::malloc(kBlock);
  EXPECT_GE(mapped(), before + kBlock);
  std::free(second);
}

/// How many of the pages of `data` are mapped into the program.
std::ptrdiff_t PagesIn(const uchar* data, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const int map = open("/proc/self/pagemap", O_RDONLY);
  std::ptrdiff_t present = 0;
  for (std::uintptr_t at = reinterpret_cast<std::uintptr_t>(data) / page;
       at < (reinterpret_cast<std::uintptr_t>(data) + size) / page; ++at) {
    std::uint64_t entry = 0;
    if (pread(map, &entry, sizeof entry, static_cast<off_t>(at * sizeof entry)) == sizeof entry)
      present += static_cast<std::ptrdiff_t>(entry >> 63);
  }
  close(map);
  return present;
}

TEST(Heap, LetsGoOfThePagesReadOfAFileAndReadsThemAgain) {
  constexpr int kPages = 64;
  const std::size_t size = kPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const QTemporaryDir folder;
  // Mapped while the program runs, as the heap asks.
  static QFile file(folder.filePath("read"));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes(static_cast<qsizetype>(size), '\0');
  std::iota(bytes.begin(), bytes.end(), 0);
  file.write(bytes);
  file.flush();
  const uchar* mapped = file.map(0, file.size());
  ASSERT_NE(mapped, nullptr);
  const auto sum = [&] { return std::accumulate(mapped, mapped + size, std::uint64_t{0}); };
  const std::uint64_t read = sum();
  EXPECT_EQ(PagesIn(mapped, size), kPages);

  ui::Heap::ReadNowAndThen(mapped + 1, size - 1);  // not the first page, of which it holds only a part
  ui::Heap::GiveBackFreePages();
  EXPECT_EQ(PagesIn(mapped, size), 1);
  EXPECT_EQ(sum(), read);
}

// The blocks of the frame after a giving back find the pages they need in the heap, and what was freed beyond
// them is given back.
TEST(Heap, KeepsAFramesWorthOfBlocksWhenItGivesBack) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator has a policy of its own";
#endif
  ui::Heap::MapLargeBlocksApart();
  constexpr int kBlocks = 3 * ui::Heap::kFrameBlocks;
  const auto pagesPerBlock = static_cast<std::ptrdiff_t>(ui::Heap::kFrameBlock / sysconf(_SC_PAGESIZE));
  const auto take = [] {
    std::vector<uchar*> blocks;
    for (int i = 0; i < kBlocks; ++i)
      blocks.push_back(static_cast<uchar*>(std::malloc(ui::Heap::kFrameBlock)));
    return blocks;
  };
  std::vector<uchar*> blocks = take();
  // Inside the heap, as a frame's blocks are: freed at its top, the C library would give them back itself.
  void* const above = std::malloc(ui::Heap::kFrameBlock);
  ASSERT_GT(above, static_cast<void*>(blocks.back()));
  for (uchar* block : blocks) std::memset(block, 1, ui::Heap::kFrameBlock);
  for (uchar* block : blocks) std::free(block);

  ui::Heap::GiveBackFreePages();
  blocks = take();
  std::ptrdiff_t present = 0;
  for (const uchar* block : blocks) present += PagesIn(block, ui::Heap::kFrameBlock);
  for (uchar* block : blocks) std::free(block);
  std::free(above);
  const std::ptrdiff_t kept = ui::Heap::kFrameBlocks * pagesPerBlock;
  EXPECT_GE(present, kept * 9 / 10);
  EXPECT_LE(present, kept * 3 / 2);
}

}  // namespace
}  // namespace game::test
