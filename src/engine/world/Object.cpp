/*
 * Keeps the scene as a tree in which each object owns its children and components and points back
 * at its parent. A change calls onChanged on the object and then on each ancestor up to the root,
 * so a listener at the root hears of the whole tree.
 */
#include "engine/world/Object.h"

#include <stdexcept>

namespace game::world {
namespace {

std::uint64_t NextId() {
  // Ids start at 1, so no object has the id 0.
  static std::uint64_t last = 0;
  return ++last;
}

Object* ChildAt(Object& object, std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const auto& child : object.Children()) {
    if (child->name != path.substr(0, slash)) continue;
    // If the rest of the path is not below this child, the loop goes on to siblings of the same
    // name.
    Object* found = slash == std::string_view::npos ? child.get() : ChildAt(*child, path.substr(slash + 1));
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)), id_(NextId()) {}

Object::~Object() {
  // Components go first and in reverse: they may still tidy up the children and the components before them.
  onChanged = nullptr;
  // Cuts the way up, so changes made by dying components do not reach the ancestors.
  parent_ = nullptr;
  while (!components_.empty()) components_.pop_back();
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

Object& Object::AddChild(std::string childName, std::shared_ptr<const Mesh> mesh) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent_ = this;
  // Comes after parent_ is set, so that the change is reported up the tree. A null mesh changes
  // nothing and reports nothing.
  child.SetMesh(std::move(mesh));
  return child;
}

void Object::Destroy() {
  if (!parent_) throw std::logic_error("a root object is ended by its owner");
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Keeps the object alive until the function returns, because parent_ is still read after the
  // erase. The parent's listeners thus run when the object has already left the tree.
  const std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_->NotifyChanged();
}

Object* Object::Find(std::string_view path) {
  if (Object* found = ChildAt(*this, path)) return found;
  for (const auto& child : children_) {
    if (Object* found = child->Find(path)) return found;
  }
  return nullptr;
}

Object* Object::FindById(std::uint64_t id) {
  if (id == id_) return this;
  for (const auto& child : children_) {
    if (Object* found = child->FindById(id)) return found;
  }
  return nullptr;
}

void Object::ForEach(const std::function<void(Object&)>& visit) {
  visit(*this);
  // By index, because a visit may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(visit);
}

void Object::NotifyChanged() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (object->onChanged) object->onChanged();
  }
}

}  // namespace game::world
