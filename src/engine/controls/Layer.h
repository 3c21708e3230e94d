#pragma once

#include <memory>

#include "base/TypeName.h"
#include "engine/View.h"

namespace game::ui {

/// Owns views that come and go, such as windows and toasts. Each is shown by its own template, the last on
/// top.
class Layer : public game::ui::Node {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using Node::Node;

  /// Makes a view. When it starts inactive, none of its hooks runs until it is activated.
  template <std::derived_from<View> T>
  T& Add(std::string name = TypeName(typeid(T)), bool active = true) {
    auto view = std::make_unique<T>(this, std::move(name));
    T& added = *view;
    if (!active) added.SetActive(false);
    Adopt(std::move(view));
    return added;
  }

  void BringToFront(View& view);

  /// Takes the view off the screen now and destroys it between frames.
  void Destroy(View& view);

  /// For a scene change, when none of the views' own code is running.
  void DestroyAllNow();

 Q_SIGNALS:
  void viewsChanged();

 private:
  void Adopt(std::unique_ptr<View> view);
  std::unique_ptr<View> Release(View& view);

  std::vector<std::unique_ptr<View>> views_;
};

/// Destroys a view that a Layer owns.
void Destroy(View& view);

}  // namespace game::ui
