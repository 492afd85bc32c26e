#include "narrative/registry/vesk_flowchart.h"

#include "engine/data/describe.h"
#include "engine/data/resources.h"

REGISTER_TYPE(VeskFlowchart);

std::string_view VeskFlowchart::SayClassFor(std::string_view speaker) const {
  const bool acts = Resources::Load<Node>(std::string(kActorsFolder).append(speaker));
  const std::string_view own = acts ? "VeskActorSay" : "VeskSay";
  // Both belong to the dialogue layer, which a program may leave out.
  return Types::Find(own) ? own : Flowchart::SayClassFor(speaker);
}
