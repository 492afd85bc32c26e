#pragma once

#include "engine/core/component.h"

// Keeps the colour of every Tint above from what is on and under its node, so that a lamp stays bright in a
// darkened scene. It still fades with them.
class SelfLit final : public Component {};
