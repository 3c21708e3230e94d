/*
 * Finds what lies under one point of the view plane by walking the object tree and carrying each
 * parent's transform down. A mesh is tested first by its projected box, then face by face, and
 * yields a hit with its depth. The hits are then sorted by depth and reduced to one entry per
 * object.
 */
#include "engine/world/Picking.h"

#include <optional>

#include "engine/world/Outline.h"
#include "engine/world/Projection.h"

namespace game::world {
namespace {

struct Hit {
  Object* object = nullptr;
  float nearness = 0;
};

std::optional<float> NearestFace(const Mesh& mesh, const Transform& place, Vec2 onPlane) {
  std::optional<float> nearest;
  Outline outline;
  for (const Mesh::Face& face : mesh.Faces()) {
    const Vec3 normal = place.rotation * face.normal;
    if (!FacesCamera(normal)) continue;
    outline.clear();
    for (const Vec3 corner : mesh.Corners(face)) outline.push_back(Project(place * corner));
    if (!Contains(outline, onPlane)) continue;
    const Vec2 offset = onPlane - outline.front();
    const Vec2 tilt = Project(normal) / Nearness(normal);
    // Solves the face's plane for its depth at the point, starting from the first corner. A normal
    // seen as (0.6, 0) with nearness 0.8 has tilt 0.75, so 2 metres to the right the face lies 1.5
    // metres farther away. FacesCamera has already ruled out a divisor near zero.
    const float nearness =
        Nearness(place * mesh.Corners(face).front()) - tilt.x * offset.x - tilt.y * offset.y;
    nearest = std::max(nearness, nearest.value_or(nearness));
  }
  return nearest;
}

void Collect(Object& object, const Transform& parent, Object* target, Vec2 onPlane, std::vector<Hit>& hits) {
  if (!object.IsActive()) return;
  const Transform place = parent * object.Local();
  // A pickable object takes over as target for its whole subtree; meshes below a part that is not
  // pickable count for the closest pickable ancestor.
  if (object.pickable) target = &object;
  if (const auto& mesh = object.GetMesh();
      target && mesh && ProjectBox(mesh->Min(), mesh->Max(), place).Contains(onPlane)) {
    if (const auto nearness = NearestFace(*mesh, place, onPlane)) hits.push_back({target, *nearness});
  }
  for (const auto& child : object.Children()) Collect(*child, place, target, onPlane, hits);
}

}  // namespace

std::vector<Object*> RaycastAll(Object& root, Vec2 onPlane) {
  std::vector<Hit> hits;
  Collect(root, root.Parent() ? root.Parent()->World() : Transform{}, nullptr, onPlane, hits);
  std::ranges::stable_sort(hits, std::greater{}, &Hit::nearness);
  std::vector<Object*> objects;
  for (const Hit& hit : hits) {
    // Several meshes can report the same target. As the hits run from near to far, the first one
    // kept is its nearest.
    if (std::ranges::find(objects, hit.object) == objects.end()) objects.push_back(hit.object);
  }
  return objects;
}

}  // namespace game::world
