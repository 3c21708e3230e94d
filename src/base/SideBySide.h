#pragma once

#include <cstddef>
#include <functional>

namespace game {

/// Runs `work` once for each index below `count`, on up to `most` threads, this one among them, and returns
/// when all are done. When a work throws, the others still run, and the failure of the lowest index is thrown
/// here.
void SideBySide(std::size_t count, unsigned most, const std::function<void(std::size_t)>& work);

}  // namespace game
