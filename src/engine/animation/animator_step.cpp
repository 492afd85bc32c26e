// What an animator does each frame.

#include "engine/animation/animator.h"
#include "engine/core/guard.h"

// A looping state of length 1 at time 2.5 is sampled at 0.5. A length of 0 must not reach fmod,
// which would give NaN.
Pose::Sample Animator::Playback::Sample() const {
  if (!state) return {};
  const bool wraps = state->loop && state->length > 0;
  return {&state->tracks, static_cast<float>(wraps ? std::fmod(time, state->length) : time)};
}

void Animator::Advance(float seconds) {
  StartIdleLayers();
  for (Layer& layer : layers) {
    if (!layer.current.state) continue;
    FollowTransitions(layer);
    // A layer not yet shown gets no time, so its first pose is seen at time 0. The clock still
    // runs, since that moves cuedTo from -1 to 0 and calls the cues at 0. A negative speed holds
    // the clock still.
    RunClock(layer, layer.shown ? std::max(0.f, seconds * speed) : 0);
  }
  Show();
  // Before the flags, so that a clip which ends by hiding its node still makes its last calls.
  Tell();
  // The calls may have destroyed the animator, deactivated its node or entered another state. In
  // the last case the blended flags are out of date, and ShowLatecomers poses the animator and
  // writes them instead.
  if (!IsDestroyed() && GetNode().IsActiveInTree() && !needsShowing) pose.WriteActiveFlags();
}

void Animator::StartIdleLayers() {
  for (int index = 0; index < LayerCount(); ++index)
    if (!layers[index].current.state && StateOn(index)) Enter(layers[index], *StateOn(index));
}

void Animator::Enter(Layer& layer, const State& state) {
  if (layer.current.state)
    for (int behaviour : layer.current.state->behaviours) notices.push_back({Notice::Leave, behaviour});
  // Only queued here, after the old state's Leave, because game code must not run while the layers
  // are being stepped.
  for (int behaviour : state.behaviours) notices.push_back({Notice::Enter, behaviour});
  // A fade starts from what was last seen, not from a state that was only passed through.
  if (layer.shown) layer.fading = layer.current;
  layer.current = {&state};
  layer.fadeTime = 0;
  layer.shown = false;
  // Below 0, so that a cue at time 0 still counts as ahead.
  layer.cuedTo = -1;
  needsShowing = true;
}

std::optional<int64_t> Animator::Opens(const AnimationGraph::Transition& transition,
                                       const Layer& layer) const {
  using enum AnimationGraph::Condition::Test;
  // Ends up as the latest trigger among the conditions. With 3 spent and two conditions met by
  // triggers 5 and 7, the result is 7, and taking the transition spends both.
  int64_t trigger = 0;
  for (const auto& [index, test, limit] : transition.conditions) {
    const Parameter& parameter = parameters[index];
    if (test == Set && parameter.trigger > layer.spentTrigger) {
      trigger = std::max(trigger, parameter.trigger);
      continue;
    }
    const float value = parameter.value;
    const bool holds = (test == Set && value != 0) || (test == Clear && value == 0) ||
                       (test == Above && value > limit) || (test == Below && value < limit);
    if (!holds) return std::nullopt;
  }
  return trigger;
}

// Triggers are taken in the order they came, so the last one decides what is seen. Anything else moves a
// layer by one state a frame at most, which keeps a circle of open transitions from hanging the game.
void Animator::FollowTransitions(Layer& layer) {
  const std::vector<State>& states = layer.authored->states;
  for (bool moved = false;; moved = true) {
    const State& state = *layer.current.state;
    int byTrigger = kNone, byValue = kNone;
    // One above every trigger fired so far, so the first candidate always beats it.
    int64_t earliest = lastTrigger + 1;
    for (const auto* transitions : {&layer.authored->fromAnyState, &state.transitions}) {
      for (const auto& transition : *transitions) {
        const auto trigger = Opens(transition, layer);
        // An empty optional compares below any number, so a closed transition fails both this test
        // and the one for 0.
        if (trigger > 0 && trigger < earliest) {
          earliest = *trigger;
          byTrigger = transition.to;
        }
        // A value can stay true for many frames, so a transition back to the present state is
        // passed over, or it would restart that state each frame. A trigger may restart it.
        if (trigger == 0 && byValue == kNone && &states[transition.to] != &state) byValue = transition.to;
      }
    }
    if (byTrigger != kNone) {
      // Each pass spends a later trigger than the one before, which is what ends the loop.
      layer.spentTrigger = earliest;
      Enter(layer, states[byTrigger]);
      continue;
    }
    // cuedTo is where the last step left the clock, so the end has been reached and its cues
    // queued before `next` is taken. It is -1 after Enter, so even a state of length 0 is shown
    // once.
    const bool ended = layer.cuedTo >= state.length;
    const int to = byValue == kNone && ended ? state.next : byValue;
    if (!moved && to != kNone) Enter(layer, states[to]);
    return;
  }
}

void Animator::RunClock(Layer& layer, float seconds) {
  const State& state = *layer.current.state;
  layer.current.time += seconds * state.speed;
  // The fade runs in seconds, untouched by the state's own speed. The state that is fading out
  // plays on, but its cues are no longer called.
  layer.fadeTime += seconds;
  if (layer.fading.state) layer.fading.time += seconds * layer.fading.state->speed;

  const double from = std::exchange(layer.cuedTo, layer.current.time), to = layer.current.time;
  if (state.cues.empty()) return;
  const bool wraps = state.loop && state.length > 0;
  const auto lapOf = [&](double time) {
    return wraps ? static_cast<int64_t>(std::max(time, 0.) / state.length) : 0;
  };
  // Calls the cues after `from` and up to `to`, lap by lap. With length 1, a cue at 0.25 and a
  // step from 0.9 to 2.3, the candidates are 0.25, 1.25 and 2.25, and the last two are called.
  for (int64_t lap = lapOf(from); lap <= lapOf(to); ++lap) {
    for (const auto& cue : state.cues) {
      const double time = static_cast<double>(lap) * state.length + cue.time;
      if (time > from && time <= to) notices.push_back({Notice::Call, cue.call});
    }
  }
}

void Animator::Show() {
  needsShowing = false;
  pose.Begin();
  for (Layer& layer : layers) {
    if (!layer.current.state) continue;
    // The incoming state sets the length of the fade. With none, or with nothing to fade from, the
    // share is 1 at once, which also avoids dividing by 0.
    const float fade = layer.fading.state ? layer.current.state->fade : 0;
    const float share = fade > 0 ? Eased(Ease::InOut, layer.fadeTime / fade) : 1;
    pose.Blend(layer.current.Sample(), layer.fading.Sample(), share, layer.weight);
    layer.shown = true;
  }
  pose.WriteValues();
}

void Animator::Tell() {
  // Swapped out first, because a call or behaviour may play another state and so add to `notices`
  // during the loop. Those are told after the next step.
  std::swap(notices, telling);
  for (const Notice& notice : telling) {
    if (IsDestroyed()) break;
    Guarded("an animation", this, [&] {
      if (notice.kind == Notice::Call) calls[notice.index].Invoke();
      if (notice.kind == Notice::Enter) behaviours[notice.index]->OnEnter(*this);
      if (notice.kind == Notice::Leave) behaviours[notice.index]->OnLeave(*this);
    });
  }
  telling.clear();
}
