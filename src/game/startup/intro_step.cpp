/*
 * Marks the film's start and end in the tutorial first, then sends each as an event through both
 * analytics calls. Nothing here guards against repeats, so the caller has to call each once.
 */
#include "game/startup/intro_step.h"

#include "narrative/tutorial/tutorial_manager.h"
#include "services/analytics/analytics_manager.h"

namespace {

void Report(std::string_view event) {
  AnalyticsManager::SendEvents(event);
  AnalyticsManager::SendEngineAnalitics(event);
}

}  // namespace

void IntroStep::Begin() {
  TutorialManager::Trigger(TutorialKeys::IntroVideo);
  Report("1_VideoStarted");
}

void IntroStep::End() {
  TutorialManager::Finish(TutorialKeys::IntroVideo);
  Report("2_VideoEnded");
}
