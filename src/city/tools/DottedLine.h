#pragma once

#include "engine/world/Object.h"

namespace game {

/// Draws a dotted line through points, with one quad for each stretch.
class DottedLine : public world::Component {
 public:
  using Component::Component;

  /// Replaces the quads; without points it leaves them.
  void CreatDottedLine();

  /// In the space of its object.
  std::vector<world::Vec3> PointList;
  world::Material _material{std::string(world::Material::kDotted)};
  std::vector<world::Object*> autoquads;
  world::PropertyBlock _propertyBlock;
  /// How many quads it has ever made.
  int n = 0;

 private:
  void AddQuad(world::Vec3 from, world::Vec3 to);
};

}  // namespace game
