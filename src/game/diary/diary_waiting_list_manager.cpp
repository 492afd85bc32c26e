/*
 * Keeps one request for each diary entry and retries a waiting one when another is unlocked.
 */
#include "game/diary/diary_waiting_list_manager.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "game/taps/narrative_interaction_controller.h"
#include "platform/log.h"

REGISTER_TYPE(DiaryWaitingListManager);

void DiaryWaitingListManager::Register(DiaryToUnlock pending) {
  if (std::ranges::count(registeredDiaries, pending.id, &DiaryToUnlock::id) > 0) return;
  Log::Info("Add: {}", pending.id);
  registeredDiaries.push_back(pending);
}

void DiaryWaitingListManager::RetryAfter(int unlockedId) {
  // Removed first, so the loop cannot ask again for the entry just unlocked.
  std::erase_if(registeredDiaries, [&](const DiaryToUnlock& waiting) { return waiting.id == unlockedId; });
  for (const DiaryToUnlock& waiting : registeredDiaries) {
    if (!waiting.activity || !waiting.activity->GetNode().IsActiveInTree()) continue;
    auto* handler = waiting.activity->GetNode().Get<NarrativeInteractionController>();
    if (!handler) continue;
    Log::Info("TRY AGAIN");
    handler->UnlockDiary();
    // One retry per call; its request stays listed until a later call names its id.
    return;
  }
}
