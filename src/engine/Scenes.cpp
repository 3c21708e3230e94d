/*
 * Keeps scene makers by name and two root layers, each created on first use. Load finds the maker
 * at once but leaves the swap to a frame task, so the code that asks for a new scene is not
 * destroyed while it runs.
 */
#include "engine/Scenes.h"

#include <map>

#include "base/Failure.h"
#include "engine/Templates.h"

namespace game::ui::Scenes {
namespace {

class RootLayer : public Layer {
 public:
  explicit RootLayer(std::string name) : Layer(nullptr, std::move(name)) { BecomeRoot(); }
};

std::map<std::string, Maker> makers;
Task pendingLoad;

}  // namespace

void Define(const std::string& name, Maker make) { makers[name] = make; }

void Load(const std::string& name) {
  const auto maker = makers.find(name);
  if (maker == makers.end()) throw Failure("no scene " + name);
  // An unknown name has thrown by now, leaving an earlier load pending; a known one replaces it.
  pendingLoad.Kill();
  pendingLoad = FrameClock::After(0, {kStatic, [name, make = maker->second] {
                                        Root().DestroyAllNow();
                                        make(Root(), name);
                                        // With the old scene's script objects, left by its going.
                                        Templates::CollectGarbageOfMaking();
                                      }});
}

// The cast needs every child of Root to be a View.
View* Current() { return Root().Children().empty() ? nullptr : static_cast<View*>(Root().Children().back()); }

Layer& Root() {
  static RootLayer root("Canvas");
  return root;
}

Layer& Persistent() {
  static RootLayer persistent("Persistent");
  return persistent;
}

void Clear() {
  Root().DestroyAllNow();
  Persistent().DestroyAllNow();
  FrameClock::Clear();
}

}  // namespace game::ui::Scenes
