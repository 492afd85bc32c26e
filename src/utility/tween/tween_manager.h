#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "utility/tween/easings.h"
#include "utility/tween/tween.h"

class Curve;

namespace Vadu_Framework {

// Steps every tween once a frame, from a node that it makes on first use. A new tween silently replaces the
// one under the same key. A tween goes on when its owner is destroyed. To move a node, see motion.h.
class TweenManager : public Component {
 public:
  using Tweens = std::vector<std::shared_ptr<Tween>>;

  static std::shared_ptr<Tween> Create(Tween::Config config, Tween::Ease easeFunction,
                                       Tween::Listener updateCallback, Tween::Listener finishCallback = {});
  static std::shared_ptr<Tween> Create(Tween::Config config, Easings::All easeType,
                                       Tween::Listener updateCallback, Tween::Listener finishCallback = {});
  static std::shared_ptr<Tween> Create(Tween::Config config, const Curve& curve,
                                       Tween::Listener updateCallback, Tween::Listener finishCallback = {});
  // A timer that starts over when it is asked for again.
  static std::shared_ptr<Tween> Delay(Node& reference, std::string id, float time, bool useUnscaledTime,
                                      Tween::Listener finishCallback);

  // By id, these reach the tweens of every owner.
  static void StopTween(std::string_view id, Tween::StopAction stopAction);
  static void StopTween(const Node& reference, Tween::StopAction stopAction);
  static void PauseTween(std::string_view id);
  static void PauseTween(const Node& reference);
  static void ResumeTween(std::string_view id);
  static void ResumeTween(const Node& reference);

  // Those that have not stopped, as a copy that stays valid whatever their callbacks do.
  static Tweens Find(std::string_view id);
  static Tweens Find(const Node& reference);

  void OnUpdate() override;
};

}  // namespace Vadu_Framework
