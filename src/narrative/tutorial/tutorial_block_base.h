#pragma once

#include "engine/core/component.h"
#include "narrative/tutorial/tutorial_block.h"

namespace Quenlow {

// The base of the components that play a tutorial step. Give each a node of its own: it removes that node if
// its step is finished already.
class TutorialBlockBase : public Component {
 public:
  static void Describe(Type<TutorialBlockBase>& type);

  // Null for a key without a step.
  TutorialBlock* Block() const;

  void OnWake() override;
  void OnDestroy() override;
  virtual void OnTrigger() { onTrigger.Raise(); }
  virtual void OnFinish() { onFinish.Raise(); }

 protected:
  TutorialKeys key = TutorialKeys::None;
  Event<> onTrigger;
  Event<> onFinish;
};

}  // namespace Quenlow

using Quenlow::TutorialBlockBase;
