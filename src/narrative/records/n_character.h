#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace Quenlow::NarrativeEngine {

// Says who a node is.
struct NCharacter : Component {
  static void Describe(Type<NCharacter>& type);

  int characterId = 0;
  std::string characterName;
  Sprite characterPortrait;
};

}  // namespace Quenlow::NarrativeEngine
