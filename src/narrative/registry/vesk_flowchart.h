#pragma once

#include "flowchart/flowchart.h"

namespace Quenlow::NarrativeEngine {
class NInteractionControllerBase;
}

namespace Quenlow::Dialogue {

// One of the island's own scripts: a template in SkeinFlowcharts/. It knows the tap handler that uses it.
class VeskFlowchart : public Flowchart {
 public:
  using Owner = Handle<NarrativeEngine::NInteractionControllerBase>;

  static constexpr std::string_view kActorsFolder = "Actors/";

  // Somebody with an actor speaks through the actor's say command, and anybody else through the island's.
  std::string_view SayClassFor(std::string_view speaker) const override;

  const Owner& OwnerController() const { return ownerController; }
  void SetInteractionController(const Owner& owner) { ownerController = owner; }

  std::string_view MenuClass() const override { return "VeskMenu"; }

 private:
  Owner ownerController;
};

}  // namespace Quenlow::Dialogue

using Quenlow::Dialogue::VeskFlowchart;
