#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

class Node;

// One deep copy in the making. References between the things copied end up pointing at the copies; references
// to anything else, such as records, stay shared.
class Copier {
 public:
  std::unique_ptr<Node> CopyNode(const Node& original);
  std::unique_ptr<Object> CopyObject(const Object& original);
  void CopyFields(const TypeInfo& type, const void* from, void* to);
  // `to` must stay where it is until Finish.
  void CopyReference(const ObjectRef& from, ObjectRef& to);
  // Points the references at the copies, then runs the after-load hooks.
  void Finish();

 private:
  std::unordered_map<const Object*, Object*> copies;
  std::vector<Object*> made;
  std::vector<ObjectRef*> references;
};

// A finished copy that is not in any scene yet.
std::unique_ptr<Node> CopyTree(const Node& original);
