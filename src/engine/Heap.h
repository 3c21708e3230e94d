#pragma once

#include <cstddef>

/// How the game's heap gives memory back to the system. The C library keeps what is freed for reuse, and
/// each time a large block that it had mapped apart is freed it raises the size from which it maps blocks
/// apart, up to 32 MiB. The large blocks of a window's first frame then come from the heap itself, and once
/// freed they stay there, scattered between blocks still in use, where no trimming of its top returns them.
namespace game::ui::Heap {

/// The size from which a block is mapped apart, and unmapped as soon as it is freed.
inline constexpr int kLargeBlock = 256 * 1024;

/// What the graphics driver takes from the heap to draw a frame, and frees once the frame is drawn: a
/// software rasteriser keeps what it has been asked to draw in blocks of 64 KiB, a few megabytes for a frame
/// with a window. Given back, those pages would be faulted in again by the next frame, most of all by a
/// window's first.
inline constexpr std::size_t kFrameBlock = 64 * 1024;
inline constexpr int kFrameBlocks = 48;

/// Maps every block of kLargeBlock or more apart, whatever is freed later. Once, before the windows.
void MapLargeBlocksApart();

/// Gives the free pages inside the heap back to the system, but for a frame's worth of blocks, and the pages
/// of the files below. About a millisecond for a heap of a few hundred megabytes.
void GiveBackFreePages();

/// A file mapped read-only that is read now and then, as a font is for the glyphs not made yet. The system
/// brings in the pages around each one read, some sixteen times what a glyph needs, and keeps them with the
/// program; GiveBackFreePages lets go of them, and those read again come back from the system's cache of the
/// file. `data` maps the file, or part of it, while the program runs, and is never written. Any thread may
/// add one.
void ReadNowAndThen(const void* data, std::size_t size);

/// As when a window has been closed and what it needed only to open is free: once each window has drawn its
/// next frame, the first without what was closed, lets go of the copies of uploads that its renderer keeps
/// for reuse, and gives the free pages back. Those copies are kept operation by operation, each as large as
/// the largest that ever went through it, so that one large frame, such as a window's first, leaves them
/// holding all that it uploaded. The compiled shader stages kept for linking programs not made yet go with
/// them; the programs made stay. Calls before that frame come to one.
void GiveBackAfterNextFrame();

}  // namespace game::ui::Heap
