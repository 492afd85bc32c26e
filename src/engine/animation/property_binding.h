#pragma once

#include <variant>

#include "engine/animation/clip.h"
#include "engine/core/node.h"

class UiRect;

// An animated property joined to the node or field that it stands for, with the value that was authored
// there.
class PropertyBinding {
 public:
  // A bit for each channel.
  using Mask = unsigned;

  // Adds to `problems` when the node or the field is missing, and then does nothing.
  PropertyBinding(const AnimatedProperty& property, Node& root, std::vector<std::string>& problems);

  Vec4 Rest() const { return rest; }
  AnimatedProperty::Kind GetKind() const { return kind; }
  // Writes the channels that are driven, and, one last time, those that have just stopped being driven.
  void Write(Vec4 value, Mask driven, const std::vector<Sprite>& sprites);

 private:
  // Consecutive floats: a number, a vector or a colour.
  struct Numbers {
    float* first;
    int count;
  };

  void BindField(const std::string& name, std::vector<std::string>& problems);
  bool TryField(std::string_view name, std::vector<std::string>& known);
  void WriteField(Vec4 value, Mask mask, const std::vector<Sprite>& sprites);
  // The value under the offset: what it was before, unless something else has changed the node since.
  Vec3 Underlying(Vec3 present);

  AnimatedProperty::Kind kind;
  Handle<Node> node;
  // In the interface, a place is measured from the anchors.
  Handle<UiRect> rect;
  Handle<Component> owner;
  std::variant<std::monostate, Numbers, bool*, Sprite*> field;
  Vec4 rest{0};
  Sprite restSprite;
  bool isRoot = false;
  Mask lastDriven = 0;
  Vec3 underlying{0}, written{0};
  Quat underlyingRotation = kNoRotation, writtenRotation = kNoRotation;
};
