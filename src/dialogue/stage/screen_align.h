#pragma once

#include "engine/data/enum_info.h"

// A place on the stage, or a way to face.
enum class ScreenAlign { Left, Center, Right, None };
DESCRIBE_ENUM(ScreenAlign, Left, Center, Right, None);
