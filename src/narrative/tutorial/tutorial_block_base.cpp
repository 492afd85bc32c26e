/*
 * Ties a component to the tutorial step of its key: the step's onTrigger and onFinish run the
 * component's virtual OnTrigger and OnFinish, which by default raise events of its own.
 */
#include "narrative/tutorial/tutorial_block_base.h"

#include "engine/data/describe.h"
#include "narrative/tutorial/tutorial_manager.h"

namespace Quenlow {

void TutorialBlockBase::Describe(Type<TutorialBlockBase>& type) {
  type.Field("key", &TutorialBlockBase::key);
  type.Field("onTrigger", &TutorialBlockBase::onTrigger).Field("onFinish", &TutorialBlockBase::onFinish);
}

TutorialBlock* TutorialBlockBase::Block() const { return TutorialManager::FindBlock(key); }

void TutorialBlockBase::OnWake() {
  TutorialBlock* block = Block();
  if (!block) return;
  if (block->Finished()) return GetNode().Destroy();
  block->onTrigger.Add(this, &TutorialBlockBase::OnTrigger);
  block->onFinish.Add(this, &TutorialBlockBase::OnFinish);
}

// The step belongs to the manager's record and not to this component, so a listener left on it
// would call a component that is gone.
void TutorialBlockBase::OnDestroy() {
  TutorialBlock* block = Block();
  if (!block) return;
  block->onTrigger.Remove(this, &TutorialBlockBase::OnTrigger);
  block->onFinish.Remove(this, &TutorialBlockBase::OnFinish);
}

}  // namespace Quenlow
