#pragma once

#include "engine/data/enum_info.h"

// How a value travels to a key from the one before. Smooth flows through the keys, rests at the first, the
// last and every turn, and never overshoots. Step holds the earlier value until the key is reached.
enum class Ease { Smooth, Linear, Step, In, Out, InOut, BackIn, BackOut, Bounce, Elastic };
DESCRIBE_ENUM(Ease, Smooth, Linear, Step, In, Out, InOut, BackIn, BackOut, Bounce, Elastic);

// The share of the way covered after that share of the time.
float Eased(Ease ease, float share);
