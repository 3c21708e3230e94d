// The window's figures, each side in a process of its own: the bare window, and the game against the local
// server as the journeys play it, drawn with OpenGL.

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuick3D>
#include <QQuickItem>
#include <QQuickView>
#include <QSGTextureProvider>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

#include "Figures.h"
#include "Server.h"
#include "account/model/Company.h"
#include "base/Failure.h"
#include "base/Log.h"
#include "city/model/Building.h"
#include "city/view/map/CityView.h"
#include "engine/FrameClock.h"
#include "engine/Scenes.h"
#include "engine/quick/Stage.h"
#include "gallery/Gallery.h"
#include "shell/panel/GameScene.h"
#include "shell/panel/UIPanel.h"
#include "support/Caches.h"
#include "support/FakePlatform.h"
#include "support/Journey.h"
#include "support/MapDriver.h"
#include "support/Sampler.h"

namespace game::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 120;
constexpr int kSamples = 5;
constexpr QSize kWindowSize(540, 960);

double SecondsOf(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// Rendering happens in the calls that ask for it, so that a frame can be timed.
void PrepareGraphics() {
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QT_QPA_PLATFORM", "xcb");
}

void SayFirstFrame() {
  std::printf("first-frame 1\n");
  std::fflush(stdout);
}

void Draw(QQuickWindow& window) {
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window, &request);
}

/// Closes the windows from the top, and leaves a guide, as CloseEveryWindow of the tests does.
void CloseEveryWindow(test::UiDriver& driver) {
  Guide& guide = GameScene::Current()->Guiding;
  if (guide.IsActive()) guide.SetActive(false);
  for (int left = 8; UIPanel::Top() && left > 0; --left) UIPanel::ClosePanel();
  driver.Settle();
}

/// Gives every plot a building, of the type of the company's first that is no oil rig: a rig's pump never
/// stops.
void BuildEveryPlot() {
  constexpr int kOilRig = 13;
  const Ref<Building> model = Building::Find(
      [](const Building& building) { return building.Cid == Company::Cid && building.Bid != kOilRig; });
  for (int plot = 0; plot < CityView::kPlots; ++plot) {
    if (Building::GetBuildingByX(plot)) continue;
    wire::Building building = *model;
    building.Id = 900'000 + plot;
    building.X = plot;
    test::Deliver(test::MsgWith(Cmd::BuildingModify, building));
  }
}

QPoint CirclePoint(const test::UiDriver& driver, int step) {
  constexpr double kRadius = 200;
  const double angle = step * 0.1;
  return driver.ToWindow({540 + kRadius * std::cos(angle), 900 + kRadius * std::sin(angle)});
}

/// A frame of a drag round and round: the step of the clock and the drawing.
double PanFrame(test::Journey& journey) {
  QQuickWindow& window = journey.Window();
  QTest::mousePress(&window, Qt::LeftButton, {}, CirclePoint(journey, 0));
  journey.Step();
  std::vector<double> frames;
  for (int step = 1; step <= kFrames; ++step) {
    QTest::mouseMove(&window, CirclePoint(journey, step), 16);
    frames.push_back(SecondsOf([&] {
      journey.Step();
      journey.Draw();
    }));
  }
  QTest::mouseRelease(&window, Qt::LeftButton, {}, CirclePoint(journey, kFrames), 200);
  journey.Settle();
  return Median(frames);
}

/// From the start of the entry, or from the last frame it ran before it opened its window, up to the first
/// frame that shows its window. An entry that waits for the server first steps the frame clock meanwhile, and
/// may draw the city: such a frame shows no window of the entry's, and what came before it is no part of the
/// opening.
double OpeningOf(test::Journey& journey, const test::GalleryEntry& entry) {
  const UIPanel* const top = UIPanel::Top();
  bool shown = false;
  std::optional<Clock::time_point> drawn;
  Clock::time_point start = Clock::now();
  const QMetaObject::Connection watch = QObject::connect(&journey.Window(), &QQuickWindow::frameSwapped, [&] {
    if (drawn) return;
    // What an entry shows that stands on no window is seen in the frame drawn once it is done.
    if (shown || UIPanel::Top() != top) {
      drawn = Clock::now();
    } else {
      start = Clock::now();
    }
  });
  // A wait that draws nothing shows no frame to start from, but steps the clock.
  const Owner opening;
  // The game draws a frame once a step of its clock is done, as an entry does not while it steps on, such
  // as one that waits for the server after opening its window; its window's first frame is drawn after the
  // first step that shows it, then. Queued, so that the step is done first.
  QObject steps;
  ui::FrameClock::EveryFrame({&opening, [&](float) {
                                if (!shown && UIPanel::Top() == top) {
                                  start = Clock::now();
                                } else if (!drawn) {
                                  QMetaObject::invokeMethod(
                                      &steps,
                                      [&] {
                                        if (!drawn) journey.Draw();
                                      },
                                      Qt::QueuedConnection);
                                }
                              }});
  Guarded([&] { entry.show(journey); }, entry.name);
  shown = true;
  journey.Draw();
  QObject::disconnect(watch);
  return std::chrono::duration<double>(drawn.value_or(Clock::now()) - start).count();
}

/// Waits, as a player looks at the city before opening a window, until the game has made the glyphs of its
/// texts, which it does the first time its window is still for a moment.
void LookAtTheCity(const ui::Stage& stage) {
  constexpr int kLongestLook = 5000;
  if (!QTest::qWaitFor([&] { return stage.HasMadeGlyphs(); }, kLongestLook))
    throw Failure("the glyphs were not made while the city was still");
}

/// A window that a gallery entry opens over the main scene, and how long its first opening took.
struct Window {
  test::GalleryEntry entry;
  double firstOpening = 0;
};

/// The entries that open a window over the main scene, each opened here for the first time; those that load
/// a scene are not windows, and the main scene is loaded afresh after them.
std::vector<Window> Windows(test::Journey& journey) {
  std::vector<Window> windows;
  for (const test::GalleryEntry& entry : test::Gallery()) {
    // Weak, for a new scene may stand where the old one stood.
    const Weak<GameScene> before = GameScene::Current();
    const double opening = OpeningOf(journey, entry);
    if (before && before.Get() == GameScene::Current().Get()) {
      windows.push_back({entry, opening});
    } else {
      ui::Scenes::Load("MainScene");
      journey.AwaitMainScene();
    }
    CloseEveryWindow(journey);
  }
  return windows;
}

/// Opens and closes every window once more, untimed. An entry that loads a scene lets go of the windows that
/// were opened before it, so without this the reopening of such a window would make it anew.
void OpenEveryWindowInThisScene(test::Journey& journey, const std::vector<Window>& windows) {
  for (const auto& [entry, first] : windows) {
    Guarded([&] { entry.show(journey); }, entry.name);
    journey.Step();
    CloseEveryWindow(journey);
  }
}

/// The slowest first opening, and the slowest reopening.
void OpenEveryWindow(test::Journey& journey, const std::vector<Window>& windows, Measures& measures) {
  double first = 0;
  double again = 0;
  for (const auto& [entry, once] : windows) {
    const double twice = OpeningOf(journey, entry);
    CloseEveryWindow(journey);
    std::fprintf(stderr, "%-40s first %8.2f ms, again %8.2f ms\n", entry.name.c_str(), once * 1000,
                 twice * 1000);
    first = std::max(first, once);
    again = std::max(again, twice);
  }
  measures["window-first"] = first;
  measures["window-again"] = again;
}

/// Opens and closes every window `cycles` times in all, of which three are behind it, noting the memory after
/// 10 and after the last.
void CycleWindows(test::Journey& journey, const std::vector<Window>& windows, int cycles,
                  Measures& measures) {
  for (int cycle = 4; cycle <= cycles; ++cycle) {
    OpenEveryWindowInThisScene(journey, windows);
    if (cycle == 10) measures["memory-10"] = ResidentBytes();
  }
  measures["memory-200"] = ResidentBytes();
}

double RowsFrame(test::Journey& journey, int rows) {
  test::SamplerList& list = test::OpenSampler(1).list;
  journey.Settle();
  std::vector<double> samples;
  for (int i = 0; i < kSamples; ++i) {
    list.FillWith(0);
    journey.Settle();
    samples.push_back(SecondsOf([&] {
      list.FillWith(rows);
      journey.Draw();
    }));
  }
  CloseEveryWindow(journey);
  return Median(samples);
}

/// Processor time over a few seconds of the real frame clock: idle, and while a drag goes round.
void MeasureProcessor(test::Journey& journey, Measures& measures) {
  // Away from the oil rig, whose pump keeps moving, and with the mouse over the sea, where it outlines no
  // plot.
  constexpr int kFarFromTheOilRig = 10;
  test::ShowPlot(journey, kFarFromTheOilRig);
  auto& stage = dynamic_cast<ui::Stage&>(journey.Window());
  QTest::mouseMove(&stage, journey.ToWindow({1070, 10}));
  journey.Settle();
  stage.RunClock();
  const auto runFor = [](std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
  };
  constexpr std::chrono::seconds kTime{3};
  runFor(std::chrono::milliseconds(500));
  int frames = 0;
  const QMetaObject::Connection counter =
      QObject::connect(&stage, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
  // And how many of them drew the city anew.
  int drawings = 0;
  QMetaObject::Connection drawingCounter;
  for (const QQuickItem* scene : test::VisibleItems(*stage.contentItem(), "QQuick3DViewport")) {
    drawingCounter = QObject::connect(scene->textureProvider(), &QSGTextureProvider::textureChanged,
                                      [&drawings] { ++drawings; });
  }
  double start = ProcessorSeconds();
  runFor(kTime);
  measures["idle-cpu"] = ProcessorSeconds() - start;
  measures["idle-frames"] = frames;
  measures["idle-drawings"] = drawings;
  frames = drawings = 0;

  QTest::mousePress(&stage, Qt::LeftButton, {}, CirclePoint(journey, 0));
  int step = 0;
  QTimer mover;
  mover.callOnTimeout([&] { QTest::mouseMove(&stage, CirclePoint(journey, ++step), 16); });
  mover.start(16);
  start = ProcessorSeconds();
  runFor(kTime);
  measures["pan-cpu"] = ProcessorSeconds() - start;
  measures["pan-frames"] = frames;
  measures["pan-drawings"] = drawings;
  QObject::disconnect(counter);
  QObject::disconnect(drawingCounter);
  mover.stop();
  QTest::mouseRelease(&stage, Qt::LeftButton, {}, CirclePoint(journey, step), 200);
}

}  // namespace

Measures MeasureBareWindow(int argc, char** argv) {
  PrepareGraphics();
  QGuiApplication application(argc, argv);
  QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
  QQuickWindow::setSceneGraphBackend("rhi");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(kWindowSize);
  view.setSource(QUrl("qrc:/bench/BareWindow.qml"));
  if (view.status() != QQuickView::Ready) throw Failure("the bare window did not load");
  view.show();
  if (!QTest::qWaitForWindowExposed(&view)) throw Failure("the bare window did not appear");
  Draw(view);
  SayFirstFrame();

  QObject* cube = view.rootObject()->findChild<QObject*>("cube");
  if (!cube) throw Failure("the bare window has no cube");
  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    cube->setProperty("eulerRotation", QVector3D(30, static_cast<float>(frame), 0));
    frames.push_back(SecondsOf([&] { Draw(view); }));
  }
  return {{"frame", Median(frames)}, {"memory", ResidentBytes()}};
}

Measures MeasureGame(int argc, char** argv) {
  const int cycles = argc > 2 ? std::stoi(argv[2]) : 200;
  PrepareGraphics();
  QGuiApplication application(argc, argv);
  QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
  Log::SetSink([](Log::Level, std::string_view) {});
  const test::FakePlatform platform;
  std::optional<ServerProcess> ownServer;
  const char* server = std::getenv(kServerVariable);
  if (!server) server = ownServer.emplace(argv[0]).WebHost().c_str();
  test::Journey journey(test::UiDriver::Graphics::OpenGL,
                        {.webHost = server, .demoPassword = DemoPassword()});
  auto& stage = static_cast<ui::Stage&>(journey.Window());
  stage.MakeGlyphsWhenStill();  // as the game does once its window is shown
  journey.StartAsEstablished();
  journey.Draw();
  SayFirstFrame();

  Measures measures;
  BuildEveryPlot();
  journey.Settle();
  measures["pan-frame"] = PanFrame(journey);
  measures["rows-50"] = RowsFrame(journey, 50);
  measures["rows-5000"] = RowsFrame(journey, 5000);
  LookAtTheCity(stage);
  const std::vector<Window> windows = Windows(journey);
  OpenEveryWindowInThisScene(journey, windows);
  OpenEveryWindow(journey, windows, measures);
  measures["memory-once"] = ResidentBytes();
  CycleWindows(journey, windows, cycles, measures);
  // Last, for the frame clock runs on by itself from then on; in a main scene as it was at the start.
  ui::Scenes::Load("MainScene");
  journey.AwaitMainScene();
  BuildEveryPlot();
  journey.Settle();
  MeasureProcessor(journey, measures);
  return measures;
}

}  // namespace game::bench
