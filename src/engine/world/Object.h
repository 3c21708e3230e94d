#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/Input.h"
#include "engine/world/Mesh.h"

namespace game::world {

class Object;

/// How an object's mesh is drawn.
struct Material {
  static constexpr std::string_view kBaked = "Baked";
  /// Dashes along the mesh's x axis, as many as the object's shader value "_Cnt".
  static constexpr std::string_view kDotted = "Custom/UI/DotLine";
  /// Not drawn at all, though the pointer still finds it.
  static constexpr std::string_view kHidden = "Hidden";

  std::string shader{kBaked};

  friend bool operator==(const Material&, const Material&) = default;
};

/// Values that one object gives the shader of its material, by name.
using PropertyBlock = std::map<std::string, float>;

/// Behaviour that lives on an object and ends with it.
class Component {
 public:
  explicit Component(Object& object) : object_(object) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& GameObject() const { return object_; }

  /// The pointer's events on the object or on what is below it in the tree.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerClick(const Pointer&) {}

 private:
  Object& object_;
};

/// A named thing in the 3D scene: a place, perhaps a mesh, its components and the objects below it.
class Object {
 public:
  explicit Object(std::string objectName = {});
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  /// Tells objects apart for the whole run, which an address does not.
  std::uint64_t Id() const { return id_; }

  Object* Parent() const { return parent_; }
  Object& Root();
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object& AddChild(std::string childName, std::shared_ptr<const Mesh> mesh = nullptr);
  /// Removes the object from its parent, which ends it and all below it at once.
  void Destroy();
  /// The first object at any depth below this one that has the name, or the path of names "a/b".
  Object* Find(std::string_view path);
  /// This object or the one below it that has the id, or null.
  Object* FindById(std::uint64_t id);
  /// Visits this object and all below it, each parent before its children.
  void ForEach(const std::function<void(Object&)>& visit);

  const Transform& Local() const { return local_; }
  Transform World() const { return parent_ ? parent_->World() * local_ : local_; }
  void SetPosition(Vec3 position) { Change(local_.position, position); }
  void SetRotation(const Rotation& rotation) { Change(local_.rotation, rotation); }
  void SetScale(Vec3 scale) { Change(local_.scale, scale); }

  /// An object that is switched off is neither drawn nor picked, and nor is anything below it.
  bool IsActive() const { return active_; }
  void SetActive(bool active) { Change(active_, active); }

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { Change(mesh_, mesh); }
  const Material& GetMaterial() const { return material_; }
  void SetMaterial(const Material& material) { Change(material_, material); }
  const PropertyBlock& GetPropertyBlock() const { return properties_; }
  void SetPropertyBlock(const PropertyBlock& properties) { Change(properties_, properties); }

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    components_.push_back(std::move(component));
    return added;
  }

  /// The first component of that type, or null.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  std::string name;
  /// Whether the pointer stops at this object when it meets its mesh or a mesh below it.
  bool pickable = false;
  /// Runs after any change that may show, in this object or below it.
  std::function<void()> onChanged;

 private:
  template <typename T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    NotifyChanged();
  }

  void NotifyChanged() const;

  std::uint64_t id_;
  Object* parent_ = nullptr;
  Transform local_;
  bool active_ = true;
  std::shared_ptr<const Mesh> mesh_;
  Material material_;
  PropertyBlock properties_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace game::world
