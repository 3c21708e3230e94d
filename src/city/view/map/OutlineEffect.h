#pragma once

#include "engine/world/Object.h"

namespace game {

/// Draws its object with another material while the pointer is over it.
class OutlineEffect : public world::Component {
 public:
  OutlineEffect(world::Object& object, world::Material outline)
      : Component(object),
        objectRenderer(object),
        outlineMaterial(std::move(outline)),
        originalMaterial(object.GetMaterial()) {}

  void OnPointerEnter() override { objectRenderer.SetMaterial(outlineMaterial); }
  void OnPointerExit() override { objectRenderer.SetMaterial(originalMaterial); }

  world::Object& objectRenderer;
  world::Material outlineMaterial;
  world::Material originalMaterial;
};

}  // namespace game
