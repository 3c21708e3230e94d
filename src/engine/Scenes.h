#pragma once

#include <string>

#include "engine/controls/Layer.h"

/// The running tree: one scene at a time, and the objects that outlive scenes.
namespace game::ui::Scenes {

using Maker = View& (*)(Layer&, const std::string& name);

void Define(const std::string& name, Maker make);

template <std::derived_from<View> Scene>
void Define(const std::string& name) {
  Define(name, [](Layer& layer, const std::string& as) -> View& { return layer.Add<Scene>(as); });
}

/// In the next frame, destroys the current scene and makes this one. Throws for a name that is not defined.
void Load(const std::string& name);

/// Null before the first scene is made.
View* Current();

/// The layer that holds the current scene.
Layer& Root();

/// Holds what has no picture and survives every scene change.
Layer& Persistent();

/// Destroys the scene and the persistent objects.
void Clear();

}  // namespace game::ui::Scenes
