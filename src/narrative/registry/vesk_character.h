#pragma once

#include "flowchart/character.h"

namespace Quenlow::Dialogue {

// One of the island's own characters: a template in SkeinCharacters/.
class VeskCharacter : public Character {};

// Records name one by its template, as in `characters: [Zuki, Crab]`.
const ValueKind& KindFor(Handle<VeskCharacter>*);

}  // namespace Quenlow::Dialogue

using Quenlow::Dialogue::VeskCharacter;
