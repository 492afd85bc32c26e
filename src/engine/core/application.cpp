/*
 * Reads and writes the Application object held in the run state, so that all callers share the
 * same flags; Quit only raises a flag, and stops nothing by itself.
 */
#include "engine/core/application.h"

#include "platform/run_state.h"

void Application::Quit() { RunState<Application>().quitting = true; }
bool Application::IsQuitting() { return RunState<Application>().quitting; }
bool Application::IsPaused() { return RunState<Application>().paused; }
bool Application::HasFocus() { return RunState<Application>().focused; }
Event<>& Application::OnLeaving() { return RunState<Application>().onLeaving; }
void Application::SetFrameRateCap(int framesPerSecond) {
  RunState<Application>().frameRateCap = framesPerSecond;
}
int Application::FrameRateCap() { return RunState<Application>().frameRateCap; }
