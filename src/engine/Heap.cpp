#include "engine/Heap.h"

#include <malloc.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGRendererInterface>
#include <QtGui/private/qrhi_p.h>

#include <atomic>

namespace game::ui::Heap {
namespace {

/// Whether a giving back waits for a frame: then another call adds nothing.
std::atomic<bool> scheduled = false;

/// Runs on the thread that draws the window, after the frame, where its renderer may be touched.
class GiveBackJob : public QRunnable {
 public:
  explicit GiveBackJob(QQuickWindow& window) : window_(window) {}
  // Also when a window goes with the job undone.
  ~GiveBackJob() override { scheduled = false; }

  void run() override {
    QSGRendererInterface* renderer = window_.rendererInterface();
    // Null when the window is drawn by the software renderer.
    if (auto* rhi = static_cast<QRhi*>(renderer->getResource(&window_, QSGRendererInterface::RhiResource)))
      rhi->releaseCachedResources();
    GiveBackFreePages();
  }

 private:
  QQuickWindow& window_;
};

}  // namespace

void MapLargeBlocksApart() {
  // Setting the size fixes it: the C library no longer moves it, nor the size above which it trims.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void GiveBackFreePages() { malloc_trim(0); }

void GiveBackAfterNextFrame() {
  if (scheduled.exchange(true)) return;
  bool waits = false;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick || !quick->isExposed()) continue;
    quick->scheduleRenderJob(new GiveBackJob(*quick), QQuickWindow::AfterSwapStage);
    waits = true;
  }
  if (waits) return;
  scheduled = false;
  GiveBackFreePages();
}

}  // namespace game::ui::Heap
