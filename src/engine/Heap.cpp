#include "engine/Heap.h"

#include <malloc.h>

namespace game::ui::Heap {

void MapLargeBlocksApart() {
  // Setting the size fixes it: the C library no longer moves it, nor the size above which it trims.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void GiveBackFreePages() { malloc_trim(0); }

}  // namespace game::ui::Heap
