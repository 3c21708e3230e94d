#include "engine/quick/Stage.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickTextureFactory>

#include <utility>

#include "base/Failure.h"
#include "engine/LetGo.h"
#include "engine/Pictures.h"
#include "engine/Scenes.h"

void qml_register_types_Dawnport_Engine();

namespace game::ui {
namespace {

constexpr QSize kWindowSize(540, 960);
constexpr QSize kSmallestWindow(270, 480);
constexpr std::chrono::milliseconds kFrameInterval(16);
// After a stall the game goes on from where it was instead of leaping.
constexpr float kLongestFrame = 1.0F / 3;

/// A picture as Qt's cache of pictures holds it, for as long as any item shows it. Its pixels go to the
/// graphics side when it is first drawn and are let go then, so that a picture is not kept twice; they are
/// painted again in the rare case that they are asked for once more, as when a window's graphics are lost.
class PictureTexture : public QQuickTextureFactory {
 public:
  using Source = QImage (*)(const std::string&);

  PictureTexture(Source source, std::string path, QImage image)
      : source_(source), path_(std::move(path)), size_(image.size()), image_(std::move(image)) {}

  QSGTexture* createTexture(QQuickWindow* window) const override {
    // Not in the atlas: a mipmapped picture would be copied out of it again, and the atlas keeps its own
    // copy of the pixels.
    return window->createTextureFromImage(TakeImage());
  }
  QSize textureSize() const override { return size_; }
  int textureByteCount() const override { return size_.width() * size_.height() * 4; }
  QImage image() const override { return image_.isNull() ? Paint(source_, path_) : image_; }

  static QImage Paint(Source source, const std::string& path) {
    QImage image;
    Guarded([&] { image = source(path); });
    return image;
  }

 private:
  QImage TakeImage() const { return image_.isNull() ? Paint(source_, path_) : std::exchange(image_, {}); }

  Source source_;
  std::string path_;
  QSize size_;
  /// Until the texture is made. Qt makes it during the frame's synchronisation, while the main thread waits.
  mutable QImage image_;
};

class PictureProvider : public QQuickImageProvider {
 public:
  explicit PictureProvider(PictureTexture::Source source) : QQuickImageProvider(Texture), source_(source) {}

  QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize&) override {
    const std::string path = QByteArray::fromPercentEncoding(id.toUtf8()).toStdString();
    QImage image = PictureTexture::Paint(source_, path);
    *size = image.size();
    return new PictureTexture(source_, path, std::move(image));
  }

 private:
  PictureTexture::Source source_;
};

QImage PictureAt(const std::string& path) { return Pictures::ImageOf(Sprite(path)); }
QImage EmojiOf(const std::string& glyph) { return Pictures::PaintEmoji(glyph); }

}  // namespace

Stage::Stage() {
  // Naming the function keeps the module's self-registration from being dropped from the static library.
  [[maybe_unused]] auto* volatile registration = &qml_register_types_Dawnport_Engine;

  QGuiApplication::setFont(QFont(QStringList{"Noto Sans CJK SC", "Noto Color Emoji"}));
  engine()->addImportPath(":/");
  engine()->addImageProvider("picture", new PictureProvider(&PictureAt));
  engine()->addImageProvider("emoji", new PictureProvider(&EmojiOf));

  setResizeMode(SizeRootObjectToView);
  setMinimumSize(kSmallestWindow);
  resize(kWindowSize);
  setInitialProperties({{"scenes", QVariant::fromValue<Node*>(&Scenes::Root())}});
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

QQuickItem* Stage::CanvasOf(const QQuickItem& item) {
  const auto* stage = dynamic_cast<const Stage*>(item.window());
  return stage ? stage->canvas_ : nullptr;
}

}  // namespace game::ui
