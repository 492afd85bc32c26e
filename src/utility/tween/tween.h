#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/handle.h"

class Node;

namespace Vadu_Framework {

// One float on its way from a start value to an end value. It calls back on every step and once at the end.
// The last value is whatever the ease gives at progress 1. TweenManager makes and steps these.
class Tween {
 public:
  enum class State { Running, Paused, Stopped };
  enum class StopAction { CompleteInterpolationAndCallFinish, CallFinish, DoNothing };
  // May ignore the tween by taking no argument. Write {this, ...} unless it may outlive `this`.
  using Listener = Callback<void(Tween&)>;
  using Ease = std::function<float(float)>;

  // What a tween does, and the key under which it replaces an earlier one.
  class Config {
   public:
    Config(Node& owner, std::string id, float startValue, float endValue, float duration,
           bool useUnscaledTime = false);
    Config(std::string uniqueId, float startValue, float endValue, float duration,
           bool useUnscaledTime = false);

    Handle<Node> Owner() const { return owner; }
    const std::string& Id() const { return id; }
    const std::string& UniqueId() const { return uniqueId; }
    float StartValue() const { return startValue; }
    float EndValue() const { return endValue; }
    float Length() const { return length; }
    float Duration() const { return duration; }
    bool UseUnscaledTime() const { return useUnscaledTime; }

    void SetOwner(Handle<Node> node) { owner = node; }
    void SetId(std::string text) { id = std::move(text); }
    void SetUniqueId(std::string text) { uniqueId = std::move(text); }
    void SetStartValue(float number) { startValue = number; }
    void SetEndValue(float number) { endValue = number; }
    void SetLength(float number) { length = number; }
    void SetDuration(float seconds) { duration = seconds; }
    void SetUseUnscaledTime(bool use) { useUnscaledTime = use; }

   private:
    Handle<Node> owner;
    std::string id;
    std::string uniqueId;
    float startValue;
    float endValue;
    float length;
    float duration;
    bool useUnscaledTime;
  };

  Tween(Config config, Ease easeFunction, Listener updateCallback, Listener finishCallback);

  void Update(float elapsedTime);
  void UpdateInterpolation();
  void Stop(StopAction stopAction);
  void Pause();
  void Resume();

  Config& CurrentConfig() { return config; }
  const Config& CurrentConfig() const { return config; }
  State CurrentState() const { return state; }
  float Time() const { return time; }
  float Progress() const { return progress; }
  float DeltaProgress() const { return deltaProgress; }
  // 0 until the first step, whatever the start value.
  float Value() const { return value; }
  float DeltaValue() const { return deltaValue; }
  const Listener& UpdateCallback() const { return updateCallback; }
  const Listener& FinishCallback() const { return finishCallback; }
  const Ease& EaseFunction() const { return easeFunction; }

  void SetCurrentConfig(Config other) { config = std::move(other); }
  void SetCurrentState(State other) { state = other; }
  void SetTime(float seconds) { time = seconds; }
  void SetProgress(float share) { progress = share; }
  void SetDeltaProgress(float share) { deltaProgress = share; }
  void SetValue(float number) { value = number; }
  void SetDeltaValue(float number) { deltaValue = number; }
  void SetUpdateCallback(Listener listener) { updateCallback = std::move(listener); }
  void SetFinishCallback(Listener listener) { finishCallback = std::move(listener); }
  void SetEaseFunction(Ease ease) { easeFunction = std::move(ease); }

 private:
  Config config;
  Ease easeFunction;
  Listener updateCallback;
  Listener finishCallback;
  State state = State::Running;
  float time = 0;
  float progress = 0;
  float deltaProgress = 0;
  float value = 0;
  float deltaValue = 0;
};

}  // namespace Vadu_Framework
