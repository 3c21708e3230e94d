/*
 * Makes a page's item once it has a view, is complete and is visible; whichever comes last
 * triggers LoadIfShown. From then on the item stays, takes this item's size and gives back its
 * implicit size.
 */
#include "engine/quick/Embed.h"

#include "engine/View.h"

namespace game::ui {

Embed::Embed(QQuickItem* parent) : Widget(parent) {
  connect(this, &Widget::controlChanged, this, &Embed::Rebind);
  connect(this, &QQuickItem::visibleChanged, this, &Embed::LoadIfShown);
}

void Embed::componentComplete() {
  Widget::componentComplete();
  LoadIfShown();
}

void Embed::geometryChange(const QRectF& now, const QRectF& before) {
  Widget::geometryChange(now, before);
  if (content_) content_->setSize(now.size());
}

void Embed::Rebind() {
  // Content that exists is handed the new control and not made anew, so its template stays that of
  // the first page.
  if (auto* content = qobject_cast<Widget*>(content_)) content->SetControl(Control());
  LoadIfShown();
}

void Embed::LoadIfShown() {
  auto* view = dynamic_cast<View*>(Control());
  if (content_ || !view || !isComponentComplete() || !isVisible()) return;
  content_ = Instantiate(*view, size());
  if (!content_) return;
  const auto followImplicitSize = [this] {
    setImplicitSize(content_->implicitWidth(), content_->implicitHeight());
  };
  connect(content_, &QQuickItem::implicitWidthChanged, this, followImplicitSize);
  connect(content_, &QQuickItem::implicitHeightChanged, this, followImplicitSize);
  // The signals tell only of later changes, so the present size is taken over here.
  followImplicitSize();
}

}  // namespace game::ui
