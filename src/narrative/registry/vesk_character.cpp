/*
 * Registers the character type and gives its handles a reader that turns a bare name into a path
 * in the character folder.
 */
#include "narrative/registry/vesk_character.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"

namespace Quenlow::Dialogue {

REGISTER_TYPE(VeskCharacter);

namespace {

struct NamedCharacterKind : HandleKind {
  NamedCharacterKind() : HandleKind(Wanted::Of<VeskCharacter>()) {}

  void Read(const Json& json, void* value, Reader& reader) const override {
    // Anything but text, and any read with a node set on the reader, goes to the base unchanged.
    if (!json.is_string() || reader.node) return HandleKind::Read(json, value, reader);
    HandleKind::Read(std::string(Character::kFolder) + json.get<std::string>(), value, reader);
  }
};

}  // namespace

const ValueKind& KindFor(Handle<VeskCharacter>*) {
  static const NamedCharacterKind kind;
  return kind;
}

}  // namespace Quenlow::Dialogue
