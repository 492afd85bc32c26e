#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

// Authored data that is not a tree of nodes. Each path has one instance for the whole run, which may be
// changed.
class Record : public Object {
 public:
  // "Stores/Trading", and "Trading". Empty for a record made in code.
  const std::string& ResourcePath() const { return path; }
  std::string ResourceName() const { return path.substr(path.rfind('/') + 1); }

 private:
  friend class ResourceStore;
  std::string path;
};

// Records and templates by path, loaded on first use and kept.
namespace Resources {

Object* LoadAny(std::string_view path);
// Reads the document of a path that will soon be loaded in the background, and those that the cook listed to
// read ahead with it.
void Prefetch(const std::string& path);
// For a load that is held: reads a share of the resource at each call, and says whether nothing is left to
// read. The same calls always read the same share. Load reads whatever is left at once.
bool ReadSome(std::string_view path);
// Every path under the folder, at any depth, sorted.
std::vector<std::string> List(std::string_view folder);

// T is a record class, Node for a template, or a component on a template's root. Null when the path is
// missing or holds something else.
template <class T>
T* Load(std::string_view path) {
  Object* found = LoadAny(path);
  if (T* itself = dynamic_cast<T*>(found)) return itself;
  const Node* root = dynamic_cast<Node*>(found);
  return root ? root->Get<T>() : nullptr;
}

template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
  std::vector<T*> all;
  for (const std::string& path : List(folder))
    if (T* found = Load<T>(path)) all.push_back(found);
  return all;
}

}  // namespace Resources

class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::string path) : path(std::move(path)) {}
  const std::string& Path() const { return path; }
  bool operator==(const TemplateRef&) const = default;

 protected:
  [[noreturn]] void ThrowMissing() const;

 private:
  std::string path;
};

// A field that names a template by its resource path. It is loaded when first used. Its fields and operations
// work like those of a live one, but it never gets a lifecycle step.
template <class T = Node>
class Template : public TemplateRef {
 public:
  using TemplateRef::TemplateRef;

  T* Get() const { return Path().empty() ? nullptr : Resources::Load<T>(Path()); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* found = Get();
    if (!found) ThrowMissing();
    return *found;
  }
};

// Copies a template or a live node under `parent`, keeping its local pose and adding "(Clone)" to its name.
// If it is active there, it has woken by the time this returns.
Node& Instantiate(const Node& original, Node* parent = nullptr);
Component& InstantiateComponent(const Component& original, Node* parent);

// Copies the component's whole node and gives the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node* parent = nullptr) {
  return static_cast<T&>(InstantiateComponent(original, parent));
}
