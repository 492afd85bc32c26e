/*
 * Finds the node or component field behind an animated property, keeps its authored value as the
 * rest, and writes blended values back. The constructor resolves the target once and reports what
 * it cannot find; Write then does nothing for a missing one. Move, Turn and Stretch are offsets
 * over a value that other code may go on changing, so they remember both what lies beneath and
 * what was last written.
 */
#include "engine/animation/property_binding.h"

#include "engine/data/describe.h"
#include "engine/ui/ui_rect.h"

namespace {

using Kind = AnimatedProperty::Kind;

// Negative, so it can never be an index into the sprite table; WriteField answers it with the
// authored sprite.
constexpr float kRestSprite = -1;

// Takes only the axes whose bit is set: mask 0b010 replaces y and leaves x and z as they are at
// present.
Vec3 Merged(Vec3 present, Vec4 value, PropertyBinding::Mask mask) {
  for (int axis = 0; axis < 3; ++axis)
    if (mask >> axis & 1) present[axis] = value[axis];
  return present;
}

// From -180 to 180, so that a blend from a slight lean does not go the long way round.
Vec3 SignedEuler(Quat rotation) {
  const Vec3 degrees = ToEuler(rotation);
  // 350 becomes 350 - 360 * 1 = -10.
  return degrees - 360.f * glm::round(degrees / 360.f);
}

// A plain name never reaches outside the animator's own branch.
Node* FindNode(Node& root, const std::string& path) {
  Node* found = path.empty() ? &root : ResolveNode(root, path);
  return found && (path.starts_with('.') || found->IsInside(root)) ? found : nullptr;
}

}  // namespace

PropertyBinding::PropertyBinding(const AnimatedProperty& property, Node& root,
                                 std::vector<std::string>& problems)
    : kind(property.kind), node(FindNode(root, property.path)) {
  if (!node) {
    if (property.optional) return;
    std::vector<std::string> known;
    for (const Node* other : root.Subtree())
      if (other != &root) known.push_back(other->Name());
    problems.push_back(UnknownName("node", property.path, known));
    return;
  }
  isRoot = node.Get() == &root;
  // Stays empty for the other kinds, and for nodes outside the interface, which then use the local
  // position.
  if (kind == Kind::Position || kind == Kind::Move) rect = node->Get<UiRect>();
  switch (kind) {
    case Kind::Position:
      rest = rect ? Vec4(rect->AnchoredPosition(), 0, 0) : Vec4(node->LocalPosition(), 0);
      break;
    case Kind::Rotation:
      rest = Vec4(SignedEuler(node->LocalRotation()), 0);
      break;
    case Kind::Scale:
      rest = Vec4(node->LocalScale(), 0);
      break;
    case Kind::Stretch:
      // Stretch multiplies, so its rest is 1, while Move and Turn keep the zero that rest starts
      // with.
      rest = Vec4(1);
      break;
    case Kind::Active:
      rest.x = node->IsActive();
      break;
    case Kind::Field:
      BindField(property.name, problems);
      break;
    case Kind::Move:
    case Kind::Turn:
      break;
  }
}

void PropertyBinding::BindField(const std::string& name, std::vector<std::string>& problems) {
  // Starts with the names that are not fields, so that the message for an unknown name can offer
  // them too.
  std::vector<std::string> known{"position", "rotation", "scale", "move", "turn", "stretch", "active"};
  if (!TryField(name, known)) {
    if (name != "alpha" || !TryField("color", known))
      return problems.push_back(node->Name() + " has an " + UnknownName("property", name, known));
    // Alpha is the fourth float of the colour, so the binding narrows to that one channel and
    // leaves red, green and blue alone.
    field = Numbers{std::get<Numbers>(field).first + 3, 1};
  }
  if (auto* numbers = std::get_if<Numbers>(&field)) std::copy_n(numbers->first, numbers->count, &rest.x);
  if (auto* flag = std::get_if<bool*>(&field)) rest.x = **flag;
  if (auto* sprite = std::get_if<Sprite*>(&field)) {
    // Rest holds only floats, so the sprite itself is kept aside and rest.x carries the marker for
    // it.
    restSprite = **sprite;
    rest.x = kRestSprite;
  }
}

// Goes through the components in order and binds the first field that has this name and a kind
// that can be animated. The names passed on the way are gathered in known for the error message;
// fields of other kinds are not offered.
bool PropertyBinding::TryField(std::string_view name, std::vector<std::string>& known) {
  for (const auto& component : node->Components()) {
    if (!component->FindType()) continue;
    // The cast gives the address of the whole object, whichever base the component pointer refers
    // to.
    component->FindType()->ForEachField(dynamic_cast<void*>(component.get()),
                                        [&](const FieldInfo& info, void* at) {
                                          const ValueKind* holds = &info.kind();
                                          decltype(field) found;
                                          if (holds == &KindOf<float>())
                                            found = Numbers{static_cast<float*>(at), 1};
                                          if (holds == &KindOf<Vec2>())
                                            found = Numbers{static_cast<float*>(at), 2};
                                          if (holds == &KindOf<Vec3>())
                                            found = Numbers{static_cast<float*>(at), 3};
                                          if (holds == &KindOf<Color>())
                                            found = Numbers{static_cast<float*>(at), 4};
                                          if (holds == &KindOf<Sprite>()) found = static_cast<Sprite*>(at);
                                          // Writing "enabled" would skip the component's lifecycle steps.
                                          if (holds == &KindOf<bool>() && info.name != "enabled")
                                            found = static_cast<bool*>(at);
                                          // The walk goes on after a match, so this test is what
                                          // makes the first one win.
                                          if (owner || std::holds_alternative<std::monostate>(found)) return;
                                          if (info.name != name)
                                            return known.push_back(std::string(info.name));
                                          field = found;
                                          owner = component.get();
                                        });
    if (owner) return true;
  }
  return false;
}

void PropertyBinding::Write(Vec4 value, Mask driven, const std::vector<Sprite>& sprites) {
  // If x and y were driven last time and only x is now, the mask still holds both, and y gets its
  // rest value once. From the next call on y is left to other code.
  const Mask mask = driven | std::exchange(lastDriven, driven);
  Node* target = mask ? node.Get() : nullptr;
  if (!target) return;
  switch (kind) {
    case Kind::Position:
      if (rect) return rect->SetAnchoredPosition(Merged({rect->AnchoredPosition(), 0}, value, mask));
      return target->SetLocalPosition(Merged(target->LocalPosition(), value, mask));
    case Kind::Rotation:
      // All three angles are written whatever the mask, so an undriven one takes the value it has
      // in the pose, which is its rest.
      return target->SetLocalEuler(value);
    case Kind::Scale:
      return target->SetLocalScale(Merged(target->LocalScale(), value, mask));
    case Kind::Move:
      if (rect) return rect->SetAnimatedOffset(value);
      // The remembered sum lets the next call tell its own write from a change made by other code.
      written = Underlying(target->LocalPosition()) + Vec3(value);
      return target->SetLocalPosition(written);
    case Kind::Turn:
      // A rotation is compared as a whole, not axis by axis: any difference makes the present one
      // the new base.
      if (target->LocalRotation() != writtenRotation) underlyingRotation = target->LocalRotation();
      target->SetLocalRotation(underlyingRotation * FromEuler(value));
      // Read back from the node, so that the next comparison is with what it really holds.
      writtenRotation = target->LocalRotation();
      return;
    case Kind::Stretch:
      written = Underlying(target->LocalScale()) * Vec3(value);
      return target->SetLocalScale(written);
    case Kind::Active:
      // The animator's own node may be authored inactive; going back to that would switch it off for good.
      if (driven || !isRoot) target->SetActive(value.x > 0.5f);
      return;
    case Kind::Field:
      // The field is a bare pointer into the component, so it may be followed only while the owner
      // is still there.
      if (owner) WriteField(value, mask, sprites);
      return;
  }
}

void PropertyBinding::WriteField(Vec4 value, Mask mask, const std::vector<Sprite>& sprites) {
  if (auto* numbers = std::get_if<Numbers>(&field))
    for (int channel = 0; channel < numbers->count; ++channel)
      if (mask >> channel & 1) numbers->first[channel] = value[channel];
  if (auto* flag = std::get_if<bool*>(&field)) **flag = value.x > 0.5f;
  // An index outside the table, the rest marker included, brings back the authored sprite.
  if (auto* sprite = std::get_if<Sprite*>(&field))
    **sprite = value.x >= 0 && value.x < sprites.size() ? sprites[static_cast<size_t>(value.x)] : restSprite;
}

// Say x is 5 and the offset 2, so 7 is written. If x is still 7 next time, the base stays 5 and an
// offset of 3 gives 8; if other code has set x to 10, the base becomes 10 and the result 13.
// Starting from zeros is right too, since a present 0 then means a base of 0.
Vec3 PropertyBinding::Underlying(Vec3 present) {
  for (int axis = 0; axis < 3; ++axis)
    if (present[axis] != written[axis]) underlying[axis] = present[axis];
  return underlying;
}
