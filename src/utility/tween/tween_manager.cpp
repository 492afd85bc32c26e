/*
 * Keeps the run's list of tweens and advances it once per frame. Create enters a tween under its
 * unique id; OnUpdate drops the stopped ones and steps the rest by scaled or unscaled time. The
 * functions that stop, pause and resume work through Find, which picks tweens by id or by owner. A
 * stopped tween can stay in the list until the next update, so the search has to pass over it.
 */
#include "utility/tween/tween_manager.h"

#include "engine/animation/curve.h"
#include "engine/core/frame_time.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "platform/run_state.h"

namespace Vadu_Framework {

REGISTER_TYPE(TweenManager);

namespace {

struct Registry {
  Handle<Node> root;
  TweenManager::Tweens tweens;
  int64_t lastFrame = -1;
};

bool IsStopped(const std::shared_ptr<Tween>& tween) { return tween->CurrentState() == Tween::State::Stopped; }

template <class Matches>
TweenManager::Tweens Collect(Matches matches) {
  TweenManager::Tweens found;
  // Paused tweens are included, or ResumeTween could not find them.
  for (const auto& tween : RunState<Registry>().tweens)
    if (!IsStopped(tween) && matches(tween->CurrentConfig())) found.push_back(tween);
  return found;
}

}  // namespace

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Tween::Ease easeFunction,
                                            Tween::Listener updateCallback, Tween::Listener finishCallback) {
  Registry& registry = RunState<Registry>();
  // Also makes a new node when the earlier one is gone. The tweens are held apart from the node,
  // so they are still in the list.
  if (!registry.root) {
    registry.root = Node::Create("TweenManager");
    registry.root->Add<TweenManager>();
    World::KeepAcrossScenes(*registry.root);
  }

  auto tween = std::make_shared<Tween>(std::move(config), std::move(easeFunction), std::move(updateCallback),
                                       std::move(finishCallback));
  for (auto& old : registry.tweens) {
    if (old->CurrentConfig().UniqueId() != tween->CurrentConfig().UniqueId()) continue;
    old->Stop(Tween::StopAction::DoNothing);
    // Takes over the old slot instead of erasing it, so the positions that OnUpdate counts through
    // stay put when a callback creates a tween.
    return old = tween;
  }
  return registry.tweens.emplace_back(std::move(tween));
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Easings::All easeType,
                                            Tween::Listener updateCallback, Tween::Listener finishCallback) {
  return Create(std::move(config), Easings::Functions().at(easeType), std::move(updateCallback),
                std::move(finishCallback));
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, const Curve& curve,
                                            Tween::Listener updateCallback, Tween::Listener finishCallback) {
  // Holds its own copy of the curve, so the caller's object need not outlive the tween.
  const auto ease = [curve](float progress) { return curve.At(progress); };
  return Create(std::move(config), ease, std::move(updateCallback), std::move(finishCallback));
}

std::shared_ptr<Tween> TweenManager::Delay(Node& reference, std::string id, float time, bool useUnscaledTime,
                                           Tween::Listener finishCallback) {
  // The key joins the node's instance id and the given id, so the same id on another node is a
  // separate timer.
  return Create({reference, std::move(id), 0, 1, time, useUnscaledTime}, Easings::All::Linear, {},
                std::move(finishCallback));
}

void TweenManager::StopTween(std::string_view id, Tween::StopAction stopAction) {
  for (const auto& tween : Find(id)) tween->Stop(stopAction);
}

void TweenManager::StopTween(const Node& reference, Tween::StopAction stopAction) {
  for (const auto& tween : Find(reference)) tween->Stop(stopAction);
}

void TweenManager::PauseTween(std::string_view id) {
  for (const auto& tween : Find(id)) tween->Pause();
}

void TweenManager::PauseTween(const Node& reference) {
  for (const auto& tween : Find(reference)) tween->Pause();
}

void TweenManager::ResumeTween(std::string_view id) {
  for (const auto& tween : Find(id)) tween->Resume();
}

void TweenManager::ResumeTween(const Node& reference) {
  for (const auto& tween : Find(reference)) tween->Resume();
}

TweenManager::Tweens TweenManager::Find(std::string_view id) {
  return Collect([&](const Tween::Config& config) { return config.Id() == id; });
}

TweenManager::Tweens TweenManager::Find(const Node& reference) {
  const ObjectRef owner(&reference);
  return Collect([&](const Tween::Config& config) { return config.Owner().Ref() == owner; });
}

void TweenManager::OnUpdate() {
  Registry& registry = RunState<Registry>();
  // However often this is called in a frame, the tweens are stepped once: in frame 12 the first
  // call gets back an earlier number and goes on, a second gets back 12 and leaves.
  if (std::exchange(registry.lastFrame, FrameTime::Frame()) == FrameTime::Frame()) return;
  std::erase_if(registry.tweens, IsStopped);

  // Callbacks may add tweens, which wait for the next frame, and may replace the very one being stepped.
  for (size_t i = 0, count = registry.tweens.size(); i < count; ++i) {
    // Copying the pointer keeps this tween and its config alive if a callback replaces the slot or
    // makes the list grow.
    const std::shared_ptr<Tween> tween = registry.tweens[i];
    const Tween::Config& config = tween->CurrentConfig();
    const float elapsed = config.UseUnscaledTime() ? FrameTime::UnscaledDelta() : FrameTime::Delta();
    Guarded("a tween", nullptr, [&] { tween->Update(elapsed); });
  }
}

}  // namespace Vadu_Framework
