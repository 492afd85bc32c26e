/*
 * Steps a single value along an eased way from start to end and reports it through callbacks.
 * Update adds the elapsed time and interpolates while the duration is not reached; once it is,
 * Stop does the last interpolation and makes the finish call.
 */
#include "utility/tween/tween.h"

#include "engine/core/node.h"

namespace Vadu_Framework {

Tween::Config::Config(Node& owner, std::string id, float startValue, float endValue, float duration,
                      bool useUnscaledTime)
    : Config(std::to_string(owner.InstanceId()) + id, startValue, endValue, duration, useUnscaledTime) {
  // For node 42 and the id "fade" the unique id is "42fade". The other constructor has used that
  // for both ids, so the plain one is set again here.
  SetOwner(owner);
  SetId(std::move(id));
}

Tween::Config::Config(std::string uniqueId, float startValue, float endValue, float duration,
                      bool useUnscaledTime)
    : id(uniqueId),
      uniqueId(std::move(uniqueId)),
      startValue(startValue),
      endValue(endValue),
      length(std::abs(endValue - startValue)),
      duration(duration),
      useUnscaledTime(useUnscaledTime) {}

Tween::Tween(Config config, Ease easeFunction, Listener updateCallback, Listener finishCallback)
    : config(std::move(config)),
      easeFunction(std::move(easeFunction)),
      updateCallback(std::move(updateCallback)),
      finishCallback(std::move(finishCallback)) {}

void Tween::Update(float elapsedTime) {
  if (state != State::Running) return;
  time = std::min(std::max(time + elapsedTime, 0.f), config.Duration());
  if (time >= config.Duration())
    Stop(StopAction::CompleteInterpolationAndCallFinish);
  else
    UpdateInterpolation();
}

void Tween::UpdateInterpolation() {
  const float oldProgress = progress;
  const float oldValue = value;
  // A tween without a duration is at its end from the first step, and must not divide by zero.
  progress = config.Duration() > 0 ? time / config.Duration() : 1;
  deltaProgress = progress - oldProgress;
  value = LerpUnclamped(config.StartValue(), config.EndValue(), easeFunction(progress));
  deltaValue = value - oldValue;
  updateCallback(*this);
}

void Tween::Stop(StopAction stopAction) {
  if (state == State::Stopped) return;
  // Set before the callbacks run, so that a Stop from within one returns at once and the finish
  // callback is not called twice.
  state = State::Stopped;
  if (stopAction == StopAction::CompleteInterpolationAndCallFinish) {
    time = config.Duration();
    UpdateInterpolation();
  }
  if (stopAction != StopAction::DoNothing) finishCallback(*this);
}

void Tween::Pause() {
  if (state == State::Running) state = State::Paused;
}

void Tween::Resume() {
  if (state == State::Paused) state = State::Running;
}

}  // namespace Vadu_Framework
