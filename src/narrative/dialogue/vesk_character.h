#pragma once

#include "flowchart/character.h"

namespace Quenlow::Dialogue {

// Marks a character as one of the island's, whom activities can show.
class VeskCharacter : public Character {};

}  // namespace Quenlow::Dialogue

using Quenlow::Dialogue::VeskCharacter;
