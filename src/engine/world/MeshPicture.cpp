#include "engine/world/MeshPicture.h"

#include <QImage>

#include "engine/Pictures.h"
#include "engine/world/MeshPainter.h"

namespace game::world {

// The mesh is built and painted in memory of its own, so the painting may run beside the main thread.
void DefinePicture(const std::string& path, Prefab::Shape shape, Vec2 size) {
  ui::Pictures::Define(
      path,
      [shape = std::move(shape), size] {
        const auto mesh = BuildMesh(shape);
        const Bitmap bitmap = Paint(*mesh, View::Fitting(ProjectedBounds(*mesh), size));
        const auto* bytes = reinterpret_cast<const uchar*>(bitmap.pixels.data());
        return QImage(bytes, bitmap.width, bitmap.height, QImage::Format_ARGB32_Premultiplied).copy();
      },
      ui::Pictures::Painting::OnAnyThread);
}

}  // namespace game::world
