/*
 * Looks for visible faults in two passes over one report. The first walks the control tree for
 * nodes without a placement; the second walks the Qt items under the view's last placement,
 * measuring texts and tap areas. A view with no placement gets only the first pass.
 */
#include "support/Inspection.h"

#include <QFont>

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/Controls.h"
#include "engine/quick/Stage.h"
#include "engine/quick/Widget.h"
#include "support/UiDriver.h"

namespace game::test {
namespace {

constexpr double kSmallestTapArea = 126;
// Tolerance in canvas units, so that rounding in the layout is not reported.
constexpr double kSlack = 1.5;

using Report = std::vector<std::string>;

// Value nodes may stay unbound, and so may a text that is not set and sits directly in a button.
bool NeedsBinding(const ui::Node& node) {
  if (qobject_cast<const ui::Value*>(&node)) return false;
  // A button's optional caption.
  const auto* text = qobject_cast<const ui::Text*>(&node);
  return !text || text->IsSet() || !qobject_cast<const ui::Button*>(node.Parent());
}

void FindUnbound(const ui::Node& node, const std::string& path, Report& report) {
  const bool isView = dynamic_cast<const ui::View*>(&node) != nullptr;
  if (node.Placements().empty()) {
    const bool isRowOutOfSight = qobject_cast<const ui::List*>(node.Parent()) != nullptr;
    // Returning here also skips the children, which cannot be placed while their list row or
    // hidden view is not.
    if (isRowOutOfSight || (isView && !node.IsActiveSelf())) return;
    if (NeedsBinding(node)) report.push_back("no template binds " + path);
  }
  // A hidden page's template may not have been made yet.
  if (isView && !node.IsActive()) return;
  for (const ui::Node* child : node.Children()) FindUnbound(*child, path + "/" + child->Name(), report);
}

// Items have coordinates of their own; rectangles are comparable only once mapped to the canvas.
QRectF OnCanvas(const QQuickItem& item, const QRectF& area) {
  return item.mapRectToItem(ui::Stage::CanvasOf(item), area);
}

/// Where a Text item's glyphs are, without the font's leading above and below.
QRectF InkOf(const QQuickItem& text) {
  // A 50 pixel font loses 12 pixels above and 12 below. Icon glyphs keep their full box.
  const double leading = 0.24 * text.property("font").value<QFont>().pixelSize();
  const QRectF lines = text.boundingRect();
  return text.property("font").value<QFont>().family() == "Material Icons"
             ? lines
             : lines.adjusted(0, leading, 0, -leading);
}

bool Holds(const QRectF& outer, const QRectF& inner) {
  return outer.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inner);
}

/// The nearest surface that a text stands on: a rectangle or a row. Null when it scrolls before there is one.
const QQuickItem* SurfaceOf(const QQuickItem& text) {
  for (const QQuickItem* outer = text.parentItem(); outer; outer = outer->parentItem()) {
    // Tested before the clip, so a rectangle that clips still counts as a surface.
    if (outer->inherits("QQuickRectangle") || outer->property("row").isValid()) return outer;
    if (outer->clip()) return nullptr;
  }
  return nullptr;
}

// Cuts the ink down to what each clipping ancestor lets through; text scrolled out of sight
// becomes empty and overlaps nothing.
QRectF VisibleInkOf(const QQuickItem& text) {
  QRectF ink = OnCanvas(text, InkOf(text));
  for (const QQuickItem* outer = text.parentItem(); outer; outer = outer->parentItem()) {
    if (outer->clip()) ink &= OnCanvas(*outer, outer->clipRect());
  }
  return ink;
}

void InspectText(const QQuickItem& text, Report& report) {
  const std::string words = PlainTextOf(text);
  const QQuickItem* surface = SurfaceOf(text);
  // At most one of these three is reported per text. A cut text whose parent allows eliding still
  // goes through the two size checks.
  if (text.property("truncated").toBool() && !text.parentItem()->property("mayElide").toBool()) {
    report.push_back("text is cut: " + words);
  } else if (!Holds(QRectF(QPointF(), text.size()), InkOf(text))) {
    report.push_back("text overflows its label: " + words);
  } else if (surface && !Holds(OnCanvas(*surface, surface->boundingRect()), OnCanvas(text, InkOf(text)))) {
    report.push_back("text sticks out of its surface: " + words);
  }
  // A closing tag left in the plain text means that the markup was not interpreted.
  if (Contains(words, "</color>") || Contains(words, "</b>"))
    report.push_back("markup is shown raw: " + words);
}

void InspectTexts(QQuickItem& root, Report& report) {
  std::vector<QQuickItem*> texts = ShownTexts(root);
  std::erase_if(texts, [](const QQuickItem* text) { return PlainTextOf(*text).empty(); });
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    InspectText(**text, report);
    // Stopping at `text` compares each pair once and no text with itself.
    for (auto other = texts.begin(); other != text; ++other) {
      const QRectF shared = VisibleInkOf(**text) & VisibleInkOf(**other);
      // Both sides must exceed the slack: a shared strip 40 wide and 1 high is accepted.
      if (shared.width() > kSlack && shared.height() > kSlack) {
        report.push_back(Format("texts overlap: {0} and {1}", PlainTextOf(**other), PlainTextOf(**text)));
      }
    }
  }
}

void InspectTapAreas(QQuickItem& root, Report& report) {
  for (const QQuickItem* area : VisibleItems(root, "QQuickMouseArea")) {
    const auto* widget = qobject_cast<const ui::Widget*>(area->parentItem());
    // Only enabled areas directly inside a widget are judged.
    if (!widget || !area->isEnabled()) continue;
    const std::string name =
        widget->Control() ? widget->Control()->Name() : widget->metaObject()->className();
    if (!widget->Control()) report.push_back("a widget has no control: " + name);
    // The shorter side decides, so 200 by 100 is too small unless the widget is marked compact.
    if (std::min(area->width(), area->height()) < kSmallestTapArea && !widget->property("compact").toBool()) {
      report.push_back("tap area is too small: " + name);
    }
  }
}

}  // namespace

std::vector<std::string> Defects(const ui::Node& view) {
  Report report;
  FindUnbound(view, view.Name(), report);
  if (view.Placements().empty()) return report;
  QQuickItem& root = *static_cast<ui::Widget*>(view.Placements().back());
  InspectTexts(root, report);
  InspectTapAreas(root, report);
  return report;
}

}  // namespace game::test
