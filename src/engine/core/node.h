#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

// Whether a search also looks at inactive nodes. In a template, a node counts as active by its own flag.
enum class Search { Active, All };
enum class Keep { WorldPose, LocalPose };

// A thing in the scene: a name, a place, children and components. Parents own their children; everyone else
// keeps a Handle.
class Node final : public Object {
 public:
  static void Describe(Type<Node>& type);

  // A new, empty, active node; without a parent it joins the top level of the current scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  // Outside every scene, as templates are. Nothing in it gets lifecycle steps.
  explicit Node(std::string name) : name(std::move(name)) {}
  Node(const Node&) = delete;

  // Disables the whole subtree and takes it out of the tree now; frees it at the end of the frame.
  void Destroy();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // "Canvas/Menu/Close".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  // 0 to 31: the bit that a camera's culling mask tests.
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  bool IsActive() const { return active; }
  bool IsActiveInTree() const { return activeInTree; }
  void SetActive(bool value);
  // False for templates.
  bool IsInScene() const;

  // The tree.
  Node* Parent() const { return parent && !parent->isWorld ? parent : nullptr; }
  Node& Top();
  // Goes last among its new siblings. Null means the top level.
  void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
  // What the latest SetParent kept.
  Keep LastKept() const { return lastKept; }
  bool IsInside(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // A copy of the list, so the loop over it may destroy or move them.
  std::vector<Node*> Children() const;
  // The list itself, for walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& ChildView() const { return children; }
  // "Child/Grandchild", active or not.
  Node* FindChild(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirstSibling() { SetSiblingIndex(0); }
  void MoveToLastSibling();

  // The pose. Angles are in degrees.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 value);
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  // The product of the scales down the tree.
  Vec3 Scale() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  const Mat4& LocalToWorld() const {
    if (poseChanged) UpdateMatrix();
    return localToWorld;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
  // An axis scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components. On an active node a new one wakes before Add returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // T may be a base class or an interface. Searches start with this node and go in tree order.
  template <class T>
  T* Get() const {
    for (const auto& component : components)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }
  template <class T>
  T* GetInParents(Search search = Search::Active) const {
    for (const Node* node = this; node; node = node->Parent())
      if (T* found = node->Get<T>(); found && (search == Search::All || node->active)) return found;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children)
      if (search == Search::All || child->active)
        if (T* found = child->GetInChildren<T>(search)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> all;
    for (const Node* node : Subtree(search)) node->Collect(all);
    return all;
  }
  // This node and everything under it, in tree order.
  std::vector<Node*> Subtree(Search search = Search::All) const;

  // For loading and copying: adds the child without waking anything.
  Node& Adopt(std::unique_ptr<Node> child);

 private:
  friend class Lifecycle;
  friend class World;

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : components)
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
  }
  void CollectSubtree(Search search, std::vector<Node*>& nodes) const;
  std::unique_ptr<Node> Detach();
  void Tell(void (Component::*step)());
  void MarkPoseChanged();
  void UpdateMatrix() const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Mat4 localToWorld{1};
  mutable bool poseChanged = true;
  bool active = true;
  bool activeInTree = false;
  bool dying = false;
  bool isWorld = false;
  Keep lastKept = Keep::LocalPose;
  int layer = 0;
  // Which loaded scene a top-level node belongs to.
  int scene = 0;
  std::string name;
  std::string tag;
};
