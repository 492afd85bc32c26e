/*
 * Sets the base class's unlockDiaryOnInit from whether the Pelican step has finished, before the
 * base Init runs. While that step is unfinished, UnlockTutorialDiary reveals the entry on request.
 */
#include "world/taps/zuki_dust_interaction_controller.h"

#include "engine/data/describe.h"
#include "narrative/tutorial/tutorial_manager.h"

REGISTER_TYPE(ZukiDustInteractionController);

void ZukiDustInteractionController::Describe(Type<ZukiDustInteractionController>& type) {
  type.Base<NarrativeInteractionController>();
  type.Operation("UnlockTutorialDiary", &ZukiDustInteractionController::UnlockTutorialDiary);
}

void ZukiDustInteractionController::Init() {
  unlockDiaryOnInit = TutorialManager::Finished(TutorialKeys::Pelican);
  NarrativeInteractionController::Init();
}
