#include "narrative/registry/vesk_flowchart.h"

#include "engine/data/describe.h"

REGISTER_TYPE(VeskFlowchart);
