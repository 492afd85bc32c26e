#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"
#include "engine/data/resources.h"
#include "engine/render/sprite.h"

class SayDialog;
class ValueKind;

// Somebody who speaks. Scripts name one by its node in their own template, or else by its template in the
// characters' folder.
class Character : public Component {
 public:
  static constexpr std::string_view kFolder = "SkeinCharacters/";

  static void Describe(Type<Character>& type);
  static Character* Find(std::string_view name, Node* near);

  // For the name plate: the node's name unless another is authored. It may hold a {%key}.
  const std::string& NameText() const;
  // Its own kind of window, if it has one.
  SayDialog* GetSayDialog() const;
  // Empty when it has none of that name.
  Sprite GetPortrait(std::string_view name) const;

  OrderedMap<std::string, Sprite> portraits;
  // Of the name plate; without one, the plate keeps its own.
  std::optional<Color> nameColor;
  // Of its typing sound.
  float voicePitch = 1;

 private:
  std::string nameText;
  Template<SayDialog> sayDialog;
};

const ValueKind& KindFor(Handle<Character>*);
