/*
 * Registers SelfLit, a component with no data of its own.
 */
#include "engine/render/self_lit.h"

#include "engine/data/describe.h"

REGISTER_TYPE(SelfLit);
