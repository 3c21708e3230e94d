#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/Mesh.h"
#include "engine/world/Projection.h"

namespace game::world {

/// Rows of premultiplied 0xAARRGGBB pixels.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// Paints the mesh as the camera sees it, with smooth edges on a clear background. Needs no graphics card.
Bitmap Paint(const Mesh& mesh, const View& view);

/// The area that the mesh takes on the view plane.
Bounds ProjectedBounds(const Mesh& mesh);

}  // namespace game::world
