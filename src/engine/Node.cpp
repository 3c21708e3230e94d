/*
 * Keeps a tree of named nodes and carries changes of state down it and out to the placements. A
 * node is active when its own flag is set and its parent is active, or root_ is set at the top;
 * Refresh works this out anew for a branch. Changes of colour, pose and activity pass through
 * Assign, so signals and hooks follow only a real change.
 */
#include "engine/Node.h"

#include <QColor>

#include <algorithm>

#include "engine/View.h"

namespace game::ui {

Node::Node(Node* parent, std::string name) : parent_(parent), name_(std::move(name)) {
  if (parent_) parent_->children_.push_back(this);
}

Node::~Node() {
  // Children that outlive this node must not reach for it in their own destructors.
  for (Node* child : children_) child->parent_ = nullptr;
  if (!parent_) return;
  // Members die in reverse order, so this is nearly always the last child.
  auto& siblings = parent_->children_;
  // The base() of a reverse iterator lies one past its element, hence the step: for the last of
  // three children, it gives index 2.
  siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const auto child = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
  if (child == children_.end()) return nullptr;
  return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

void Node::SetActive(bool active) {
  if (!Assign(activeSelf_, active)) return;
  Q_EMIT activeChanged();
  TellPlacements(&Placement::FollowActive);
  Refresh();
}

void Node::TellPlacements(void (Placement::*hook)()) {
  // Hooks may change the list, so a copy is walked: a placement removed meanwhile is skipped, and
  // one added is not told this time.
  const std::vector<Placement*> told = placements_;
  for (Placement* placement : told) {
    if (std::ranges::find(placements_, placement) != placements_.end()) (placement->*hook)();
  }
}

bool Node::AcceptsInput() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node->BlocksInput()) return false;
  }
  return active_;
}

void Node::SetColor(std::optional<Color> color) {
  if (Assign(color_, color)) Q_EMIT colorChanged();
}

void Node::PoseChanged() {
  Q_EMIT poseChanged();
  TellPlacements(&Placement::FollowPose);
}

void Node::SetScale(float scale) {
  if (Assign(scale_, scale)) PoseChanged();
}

void Node::SetOpacity(float opacity) {
  if (Assign(opacity_, std::clamp(opacity, 0.0F, 1.0F))) PoseChanged();
}

void Node::SetOffset(QPointF offset) {
  if (Assign(offset_, offset)) PoseChanged();
}

std::optional<QRectF> Node::Rect() const {
  if (placements_.empty()) return std::nullopt;
  return placements_.back()->CanvasRect();
}

void Node::BecomeRoot() {
  root_ = true;
  Refresh();
}

void Node::Detach(std::span<Node* const> children) {
  // Clearing the parents first marks the children for a single sweep below; without a parent,
  // Refresh then makes them inactive unless they are roots.
  for (Node* child : children) child->parent_ = nullptr;
  std::erase_if(children_, [](const Node* child) { return !child->parent_; });
  for (Node* child : children) child->Refresh();
}

void Node::Adopt(Node& child) {
  child.parent_ = this;
  children_.push_back(&child);
}

void Node::MoveToEnd(Node& child) {
  if (std::erase(children_, &child) > 0) children_.push_back(&child);
}

// The whole branch changes state before any hook runs, and every view has woken before any is enabled, so
// a hook always finds the views below it ready.
void Node::Refresh() {
  std::vector<Weak<View>> changed;
  Propagate(parent_ ? parent_->active_ : root_, changed);
  // Propagate lists a view before those below it, so this wakes the deepest first, and the next
  // loop goes from the top down.
  for (auto view = changed.rbegin(); view != changed.rend(); ++view) {
    if (*view) (*view)->WakeIfActive();
  }
  for (const Weak<View>& view : changed) {
    if (view) view->FollowActivation();
  }
}

void Node::Propagate(bool parentActive, std::vector<Weak<View>>& changed) {
  // Nodes below depend on this one only through active_, so an unchanged value ends the walk here.
  if (!Assign(active_, parentActive && activeSelf_)) return;
  if (View* view = AsView()) changed.emplace_back(view);
  for (Node* child : children_) child->Propagate(active_, changed);
}

QVariant Node::ColorForQml() const {
  if (!color_) return {};
  return QColor::fromRgbF(color_->r, color_->g, color_->b, color_->a);
}

}  // namespace game::ui
