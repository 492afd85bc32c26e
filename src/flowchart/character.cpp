/*
 * Exposes a speaker's authored fields to the reader, and turns a name from a script into a
 * character by trying the nodes near the script first and the template resources after them.
 */
#include "flowchart/character.h"

#include "engine/data/describe.h"
#include "flowchart/dialogs/say_dialog.h"

REGISTER_TYPE(Character);

void Character::Describe(Type<Character>& type) {
  type.Field("nameText", &Character::nameText).Field("nameColor", &Character::nameColor);
  type.Field("sayDialog", &Character::sayDialog).Field("portraits", &Character::portraits);
  type.Field("voicePitch", &Character::voicePitch).Shorthand("nameText");
}

Character* Character::Find(std::string_view name, Node* near) {
  if (name.empty()) return nullptr;
  // Without a near node the search goes straight to resources. So does a name that resolves to a
  // node with no Character on it.
  const Node* node = near ? ResolveNode(*near, name) : nullptr;
  if (Character* own = node ? node->Get<Character>() : nullptr) return own;
  // A name with a slash is taken as a whole resource path, while a plain `Zuki` is looked up as
  // `SkeinCharacters/Zuki`.
  if (name.find('/') != std::string_view::npos) return Resources::Load<Character>(name);
  return Resources::Load<Character>(std::string(kFolder).append(name));
}

const std::string& Character::NameText() const { return nameText.empty() ? GetNode().Name() : nameText; }

SayDialog* Character::GetSayDialog() const { return sayDialog.Get(); }

Sprite Character::GetPortrait(std::string_view name) const {
  for (const auto& [portraitName, sprite] : portraits)
    if (portraitName == name) return sprite;
  return {};
}
