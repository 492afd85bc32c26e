/*
 * Copies a node tree in two passes. The first creates each node and component, copies its fields
 * and notes which copy belongs to which original. The second, Finish, redirects the references,
 * which has to wait because a reference may point at something that is copied later.
 */
#include "engine/data/copier.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/data/describe.h"

std::unique_ptr<Node> Copier::CopyNode(const Node& original) {
  auto copy = std::make_unique<Node>("");
  copies[&original] = copy.get();
  CopyFields(TypeOf<Node>(), &original, copy.get());
  for (const auto& component : original.Components())
    copy->Attach(std::unique_ptr<Component>(static_cast<Component*>(CopyObject(*component).release())));
  for (const auto& child : original.ChildView()) copy->Adopt(CopyNode(*child));
  return copy;
}

std::unique_ptr<Object> Copier::CopyObject(const Object& original) {
  const TypeInfo* type = original.FindType();
  if (!type || !type->create)
    throw std::logic_error(std::string(original.TypeName()) + " needs REGISTER_TYPE before it can be copied");
  std::unique_ptr<Object> copy(type->create());
  copies[&original] = copy.get();
  // The field functions cast from void* straight to the described class, so they need the address
  // of the complete object, which dynamic_cast to void* gives.
  CopyFields(*type, dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.get()));
  made.push_back(copy.get());
  return copy;
}

void Copier::CopyFields(const TypeInfo& type, const void* from, void* to) {
  void* source = const_cast<void*>(from);
  if (type.base) CopyFields(*type.base, type.toBase(source), type.toBase(to));
  for (const FieldInfo& field : type.fields) field.kind().Copy(field.In(source), field.In(to), *this);
}

void Copier::CopyReference(const ObjectRef& from, ObjectRef& to) {
  to = from;
  if (to.WasSet()) references.push_back(&to);
}

void Copier::Finish() {
  // A target that was not copied has no entry here, so its reference keeps pointing at the
  // original.
  for (ObjectRef* reference : references)
    if (const auto copy = copies.find(reference->Find()); copy != copies.end()) *reference = copy->second;
  // Runs last so that a hook can follow references into other copies.
  for (Object* object : made)
    Guarded("copying", object, [&] { object->FindType()->RunAfterLoad(dynamic_cast<void*>(object)); });
}

std::unique_ptr<Node> CopyTree(const Node& original) {
  Copier copier;
  auto copy = copier.CopyNode(original);
  copier.Finish();
  return copy;
}
