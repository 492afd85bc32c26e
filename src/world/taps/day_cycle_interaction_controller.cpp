/*
 * Picks an animator trigger by the time of day and fires it when the activity is set up. Init asks
 * the time configuration for the current period and passes it to SetCycleBlock, which searches the
 * blocks in list order.
 */
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "framework/time/time_configuration.h"
#include "game/taps/n_zukiholm_interaction_controller.h"

// An animator trigger for a stretch of the day.
struct TimeAndTrigger {
  static void Describe(Type<TimeAndTrigger>& type) {
    type.Field("timeSpan", &TimeAndTrigger::timeSpan).Field("triggerCall", &TimeAndTrigger::triggerCall);
  }

  // The first and the last hour, both included.
  Vec2 timeSpan{0};
  std::string triggerCall;
};

// Someone whose pose depends on the hour at which they are found.
class DayCycleInteractionController : public NZukiholmInteractionController {
  using Self = DayCycleInteractionController;

 public:
  static void Describe(Type<Self>& type) {
    type.Base<NZukiholmInteractionController>();
    type.Field("timeSpanBlocks", &Self::timeSpanBlocks).Field("dayCycleAnimator", &Self::dayCycleAnimator);
    type.Operation("SetCycleBlock", &Self::SetCycleBlock);
  }

  void Init() override {
    NZukiholmInteractionController::Init();
    // An animator set in the data wins; otherwise the first one found in the children is used.
    // This must come before SetCycleBlock, which does nothing without an animator.
    if (!dayCycleAnimator) dayCycleAnimator = GetNode().GetInChildren<Animator>();
    SetCycleBlock(NTimeManager::Config().GetCurrentTimePeriod(NTimeManager::CurrentTime()));
  }

  // The first matching block wins: with 6 to 12 and 12 to 18, hour 12 takes the former. A span
  // such as 22 to 4 matches no hour, so a night must be split into two blocks. If nothing matches,
  // no trigger fires and the pose stays as it is.
  void SetCycleBlock(int hour) {
    const auto block = std::ranges::find_if(timeSpanBlocks, [&](const TimeAndTrigger& candidate) {
      return candidate.timeSpan.x <= hour && hour <= candidate.timeSpan.y;
    });
    if (dayCycleAnimator && block != timeSpanBlocks.end()) dayCycleAnimator->Trigger(block->triggerCall);
  }

 private:
  std::vector<TimeAndTrigger> timeSpanBlocks;
  Handle<Animator> dayCycleAnimator;
};

REGISTER_TYPE(DayCycleInteractionController);
