#include "engine/quick/Stage.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QResource>

#include "base/Failure.h"
#include "engine/Heap.h"
#include "engine/LetGo.h"
#include "engine/Pictures.h"
#include "engine/Scenes.h"
#include "engine/TextFont.h"
#include "engine/quick/PictureSources.h"

void qml_register_types_Dawnport_Engine();

// Naming the resource keeps the linker from dropping it; the macro works only outside namespaces.
static void RegisterCharacters() { Q_INIT_RESOURCE(glyphs); }

namespace game::ui {
namespace {

constexpr QSize kWindowSize(540, 960);
constexpr QSize kSmallestWindow(270, 480);
constexpr std::chrono::milliseconds kFrameInterval(16);
// After a stall the game goes on from where it was instead of leaping.
constexpr float kLongestFrame = 1.0F / 3;
/// How long the window draws nothing before the glyphs are made ahead: a player looking at it.
constexpr std::chrono::milliseconds kStillness(500);
/// The template's `glyphs`.
constexpr int kNoGlyphs = 0;
constexpr int kMakingGlyphs = 1;
constexpr int kGlyphsMade = 2;

class PictureProvider : public QQuickImageProvider {
 public:
  using Source = Sprite (*)(const std::string&);

  explicit PictureProvider(Source source) : QQuickImageProvider(Image), source_(source) {}

  /// Scaled down to fit the size asked for, when one is asked for and it is smaller; never up.
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
    QImage image;
    Guarded([&] {
      const Sprite sprite = source_(QByteArray::fromPercentEncoding(id.toUtf8()).toStdString());
      // An item asks at no size before it is laid out in a window, and again at its size after: it is given
      // the picture as kept, which that asking neither paints anew nor keeps larger.
      image = requested == QSize(0, 0) ? Pictures::ImageOf(sprite) : Pictures::ImageAt(sprite, requested);
      *size = Pictures::SizeOf(sprite);
    });
    return image;
  }

 private:
  Source source_;
};

/// The characters of the game's own texts, collected while building.
QString Characters() {
  RegisterCharacters();
  QFile file(":/Glyphs/characters.txt");
  if (!file.open(QIODevice::ReadOnly)) throw Failure("the game's characters are missing from the build");
  return QString::fromUtf8(file.readAll());
}

}  // namespace

void AddTextFaces() {
  static const bool added = [] {
    RegisterCharacters();
    for (const char* path : {":/Glyphs/Text-Regular.otf", ":/Glyphs/Text-Bold.otf"}) {
      const QResource face(path);
      if (!face.isValid() || face.compressionAlgorithm() != QResource::NoCompression)
        throw Failure(std::string("the build has no uncompressed ") + path);
      const auto data = QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size());
      // Its outlines are read as glyphs are made, most of them once, ahead.
      Heap::ReadNowAndThen(face.data(), static_cast<std::size_t>(face.size()));
      const int font = QFontDatabase::addApplicationFontFromData(data);
      if (!QFontDatabase::applicationFontFamilies(font).contains(kTextFamily))
        throw Failure(std::string("the text face is not in ") + path);
    }
    return true;
  }();
  (void)added;
}

Stage::Stage() {
  // Naming the function keeps the module's self-registration from being dropped from the static library.
  [[maybe_unused]] auto* volatile registration = &qml_register_types_Dawnport_Engine;
  Heap::MapLargeBlocksApart();

  AddTextFaces();
  QGuiApplication::setFont(TextFont());
  engine()->addImportPath(":/");
  engine()->addImageProvider("picture", new PictureProvider(&PictureSources::PictureOf));
  engine()->addImageProvider("emoji", new PictureProvider(&PictureSources::EmojiOf));

  setResizeMode(SizeRootObjectToView);
  setMinimumSize(kSmallestWindow);
  resize(kWindowSize);
  setInitialProperties(
      {{"scenes", QVariant::fromValue<Node*>(&Scenes::Root())}, {"characters", Characters()}});
  setSource(QUrl("qrc:/Dawnport/Engine/StageRoot.qml"));
  if (!rootObject()) throw Failure(errors().value(0).toString().toStdString());
  canvas_ = rootObject()->property("canvas").value<QQuickItem*>();
}

Stage::~Stage() {
  // The items go first, so that no binding sees a control die, and all of them before the engine, whose
  // singletons their bindings read. Those that a list lets go are only marked for deletion, and no event loop
  // will come to delete them.
  setSource({});
  DeleteLetGoObjects();
  Scenes::Clear();
}

void Stage::RunClock() {
  ticker_.setTimerType(Qt::PreciseTimer);
  ticker_.callOnTimeout([this] {
    const std::chrono::duration<float> elapsed = std::chrono::nanoseconds(sinceLastFrame_.nsecsElapsed());
    sinceLastFrame_.start();
    FrameClock::Advance(std::min(elapsed.count(), kLongestFrame));
  });
  sinceLastFrame_.start();
  ticker_.start(kFrameInterval);
}

void Stage::MakeGlyphsWhenStill() {
  if (restartStillness_ || rootObject()->property("glyphs").toInt() != kNoGlyphs) return;
  stillness_.setSingleShot(true);
  stillness_.setInterval(kStillness);
  stillness_.callOnTimeout(this, [this] {
    disconnect(restartStillness_);
    QObject* root = rootObject();
    root->setProperty("glyphs", kMakingGlyphs);
    connect(
        this, &QQuickWindow::frameSwapped, root, [root] { root->setProperty("glyphs", kGlyphsMade); },
        Qt::SingleShotConnection);
  });
  restartStillness_ = connect(this, &QQuickWindow::frameSwapped, &stillness_, qOverload<>(&QTimer::start));
  stillness_.start();
}

bool Stage::HasMadeGlyphs() const { return rootObject()->property("glyphs").toInt() == kGlyphsMade; }

QQuickItem* Stage::CanvasOf(const QQuickItem& item) {
  const auto* stage = dynamic_cast<const Stage*>(item.window());
  return stage ? stage->canvas_ : nullptr;
}

}  // namespace game::ui
