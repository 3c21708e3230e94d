#include "engine/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGRendererInterface>
#include <QtGui/private/qrhi_p.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace game::ui::Heap {
namespace {

/// Whether a giving back waits for a frame: then another call adds nothing.
std::atomic<bool> scheduled = false;

/// The whole pages of the files read now and then.
struct FilePages {
  std::mutex changing;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
};

FilePages& ReadFiles() {
  static FilePages files;
  return files;
}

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

void GiveBackFreePages() {
  // Taken before the trim, the blocks keep the pages that are there; written after it, they bring back those
  // that were not. Freed, they are the heap's free memory closest to hand for the next frame's blocks.
  std::array<void*, kFrameBlocks> frame{};
  for (void*& block : frame) block = std::malloc(kFrameBlock);
  malloc_trim(0);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  for (void* block : frame) {
    if (!block) continue;
    for (std::size_t at = 0; at < kFrameBlock; at += page) static_cast<volatile char*>(block)[at] = 0;
  }
  for (void* block : frame) std::free(block);
  FilePages& files = ReadFiles();
  const std::lock_guard lock(files.changing);
  for (const auto& [start, end] : files.ranges) {
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

void ReadNowAndThen(const void* data, std::size_t size) {
  // Only the pages wholly inside, for those at the ends may hold what is written.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t start = (first + page - 1) / page * page;
  const std::uintptr_t end = (first + size) / page * page;
  if (start >= end) return;
  FilePages& files = ReadFiles();
  const std::lock_guard lock(files.changing);
  files.ranges.emplace_back(start, end);
}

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
