#pragma once

#include <QPointer>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/quick/Widget.h"

namespace game::ui {

class View;

/// Shows the views of a ui::Layer, each by the template named after its class. A template places itself.
class LayerWidget : public game::ui::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(Layer)
  // Whether the items of views that go are kept, hidden, for the views of the same template that come, as
  // toasts come and go: an item made from its template costs many times more than one shown again.
  Q_PROPERTY(bool reusesItems MEMBER reusesItems_)

 public:
  explicit LayerWidget(QQuickItem* parent = nullptr);

 protected:
  void componentComplete() override;

 private:
  /// A view's item, and the template it was made from.
  struct Shown {
    QQuickItem* item = nullptr;
    std::string templateName;
  };

  void FollowViews();
  /// An item kept from a view that went, given to `view`, or else one made from its template.
  Shown ItemFor(View& view);
  /// Lets go of the item of a view that went: kept for another view, or destroyed.
  void LetGo(Shown shown);

  std::unordered_map<const Node*, Shown> items_;
  bool reusesItems_ = false;
  /// By template. Weak, for a template's own code may destroy its item.
  std::unordered_map<std::string, std::vector<QPointer<Widget>>> kept_;
};

}  // namespace game::ui
