/*
 * Animates nodes by running tweens from 0 to 1 and turning the eased share into a step on the
 * node. The public functions choose a channel and build a step; Run wraps both in a tween whose
 * unique id holds the node and the channel, so that TweenManager replaces the earlier one there.
 * Stopping goes the other way: it searches the node's tweens and picks them by the start of that
 * id.
 */
#include "utility/tween/motion.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/node.h"
#include "platform/random.h"
#include "utility/tween/spline.h"
#include "utility/tween/tween_manager.h"

using Vadu_Framework::Tween;
using Vadu_Framework::TweenManager;

namespace Motion {
namespace {

// A node runs one tween on each channel.
constexpr std::string_view kMove = "move";
constexpr std::string_view kScale = "scale";
constexpr std::string_view kRotate = "rotate";
constexpr std::string_view kShake = "shake";

// Node 42 on the move channel gives "motion/42/move". An empty channel gives "motion/42/", with
// which all the keys made here for that node begin.
std::string Key(const Node& node, std::string_view channel) {
  return fmt::format("motion/{}/{}", node.InstanceId(), channel);
}

// Is given the eased share of the way, which is exactly 1 at the end.
using Step = std::function<void(Node&, float)>;
using Setter = void (Node::*)(Vec3);

void Run(Node& node, std::string_view channel, float seconds, Options options, Step step) {
  Tween::Config config(node, std::move(options.name), 0, 1, seconds);
  // Overrides the id that Config made from the node and the name, so that the channel and not the
  // name decides which tween is replaced.
  config.SetUniqueId(Key(node, channel));

  const Handle<Node> target = node;
  const auto update = [target, step = std::move(step)](Tween& tween) {
    if (target)
      step(*target, tween.Progress() < 1 ? tween.Value() : 1);
    else
      tween.Stop(Tween::StopAction::DoNothing);
  };
  // Needs its own check: on the last step the tween already counts as stopped, so the Stop in
  // `update` has no effect and this still runs.
  const auto finish = [target, then = options.then] {
    if (target) then();
  };
  TweenManager::Create(std::move(config), options.ease, update, finish);
}

template <class T>
T Blend(T from, T to, float share) {
  // The end is returned as it is, since blending could miss it by rounding. An ease that
  // overshoots gives shares outside 0 to 1, hence the unclamped blend.
  return share == 1 ? to : LerpUnclamped(from, to, share);
}

Step Between(Vec3 from, Vec3 to, Setter set) {
  return [=](Node& node, float share) { (node.*set)(Blend(from, to, share)); };
}

// Makes the node's present place the first point; if no points are given it is the only one, and
// the node stays there.
Step Along(Vec3 from, std::vector<Vec3> points, Setter set) {
  // A repeated point would put a kink in the curve.
  if (points.empty() || glm::distance(from, points.front()) > 1e-4f) points.insert(points.begin(), from);
  return [points, set](Node& node, float share) { (node.*set)(PointOnSpline(points, share)); };
}

void Halt(const Node& node, Tween& tween) {
  // A shake's last step is what puts the node back.
  const bool isShake = tween.CurrentConfig().UniqueId() == Key(node, kShake);
  // Cleared first, as the stop that completes a shake would otherwise call `then`.
  tween.SetFinishCallback(nullptr);
  tween.Stop(isShake ? Tween::StopAction::CompleteInterpolationAndCallFinish : Tween::StopAction::DoNothing);
}

void HaltChannels(const Node& node, std::string_view channel, std::optional<std::string_view> name = {}) {
  for (const auto& tween : TweenManager::Find(node)) {
    const Tween::Config& config = tween->CurrentConfig();
    // Comparing only the start lets an empty channel match all of them, while the node's tweens
    // under keys of another form are left alone.
    if (config.UniqueId().starts_with(Key(node, channel)) && (!name || config.Id() == *name))
      Halt(node, *tween);
  }
}

template <class T>
void RunValue(Node& node, T from, T to, float seconds, Callback<void(T)> step, Options options) {
  // Made before `options` is moved away. The name "fade" on node 42 leads to the key
  // "motion/42/value/fade"; unnamed values of one node share a key.
  const std::string channel = "value/" + options.name;
  Run(node, channel, seconds, std::move(options), [=](Node&, float share) { step(Blend(from, to, share)); });
}

float Jolt(float reach) { return reach * Random::Range(-1.f, 1.f); }

}  // namespace

void MoveTo(Node& node, Vec3 position, float seconds, Options options) {
  Run(node, kMove, seconds, std::move(options), Between(node.Position(), position, &Node::SetPosition));
}

void MoveToLocal(Node& node, Vec3 localPosition, float seconds, Options options) {
  Run(node, kMove, seconds, std::move(options),
      Between(node.LocalPosition(), localPosition, &Node::SetLocalPosition));
}

void MoveBy(Node& node, Vec3 offset, float seconds, Options options) {
  Run(node, kMove, seconds, std::move(options),
      [offset, done = std::make_shared<float>()](Node& moved, float share) {
        // Adds only what is new since the last step. With an offset of 10, shares of 0.3 and then
        // 0.5 add 3 and then 2; as the last share is 1, the parts add up to the whole offset.
        moved.SetPosition(moved.Position() + offset * (share - std::exchange(*done, share)));
      });
}

void MoveAlong(Node& node, std::vector<Vec3> points, float seconds, Options options) {
  Run(node, kMove, seconds, std::move(options),
      Along(node.Position(), std::move(points), &Node::SetPosition));
}

void MoveAlongLocal(Node& node, std::vector<Vec3> localPoints, float seconds, Options options) {
  Run(node, kMove, seconds, std::move(options),
      Along(node.LocalPosition(), std::move(localPoints), &Node::SetLocalPosition));
}

void ScaleTo(Node& node, Vec3 scale, float seconds, Options options) {
  Run(node, kScale, seconds, std::move(options), Between(node.LocalScale(), scale, &Node::SetLocalScale));
}

void ScaleFrom(Node& node, Vec3 scale, float seconds, Options options) {
  const Vec3 original = node.LocalScale();
  // Has to come before ScaleTo, which reads the node's present scale as its start.
  node.SetLocalScale(scale);
  ScaleTo(node, original, seconds, std::move(options));
}

void RotateTo(Node& node, Vec3 degrees, float seconds, Options options) {
  Run(node, kRotate, seconds, std::move(options), Between(node.LocalEuler(), degrees, &Node::SetLocalEuler));
}

void RotateTo(Node& node, float degrees, float seconds, Options options) {
  RotateTo(node, Vec3(Vec2(node.LocalEuler()), degrees), seconds, std::move(options));
}

void Shake(Node& node, Vec3 amount, float seconds, Options options) {
  // Puts the node back at rest before its position is read below; otherwise a jolted place would
  // become the new resting place.
  HaltChannels(node, kShake);
  // `rest` is the place the jolts are centred on and `shown` the one set last, so a node found
  // anywhere else was moved by other code.
  struct Progress {
    Vec3 rest, shown;
    float share = 0;
  };
  const auto last = std::make_shared<Progress>(Progress{node.LocalPosition(), node.LocalPosition()});
  Run(node, kShake, seconds, std::move(options), [amount, last](Node& shaken, float share) {
    // Keeps still while the game is paused.
    if (std::exchange(last->share, share) == share) return;
    // Whoever else placed the node has chosen where it rests.
    if (shaken.LocalPosition() != last->shown) last->rest = shaken.LocalPosition();
    // An amount of 0.2 at share 0.75 gives at most 0.05 either way, and at share 1 nothing, which
    // leaves the node exactly at `rest`.
    last->shown = last->rest + Vec3{Jolt(amount.x), Jolt(amount.y), Jolt(amount.z)} * (1 - share);
    shaken.SetLocalPosition(last->shown);
  });
}

void Value(Node& node, float from, float to, float seconds, Callback<void(float)> step, Options options) {
  RunValue(node, from, to, seconds, std::move(step), std::move(options));
}

void Value(Node& node, Color from, Color to, float seconds, Callback<void(Color)> step, Options options) {
  RunValue(node, from, to, seconds, std::move(step), std::move(options));
}

void Stop(Node& node) { HaltChannels(node, ""); }

void Stop(Node& node, std::string_view name) { HaltChannels(node, "", name); }

}  // namespace Motion
