#pragma once

#include "engine/quick/Widget.h"

namespace game::ui {

/// Shows a page by the template named after its class. The template is made only when the page is first
/// shown, which keeps a window of many pages quick to open. It fills this item, and its implicit size is
/// ours.
class Embed : public game::ui::Widget {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit Embed(QQuickItem* parent = nullptr);

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void Rebind();
  void LoadIfShown();

  QQuickItem* content_ = nullptr;
};

}  // namespace game::ui
