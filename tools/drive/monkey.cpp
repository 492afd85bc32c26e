// A player with no plan, for finding what nobody thought to try.

#include <random>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/locate.h"
#include "drive/vocabulary.h"
#include "engine/core/world.h"
#include "engine/input/pointer_event.h"
#include "engine/render/screen.h"
#include "platform/clock.h"

namespace {

class Monkey {
 public:
  // Its own generator, so that it does not disturb the game's draws.
  explicit Monkey(Driver& driver) : driver(driver), generator(driver.Seed() * 7919 + driver.FramesRun()) {}

  void Act() {
    const int roll = Below(100);
    if (roll < 35)
      Finger::Tap(driver, SomethingTappable());
    else if (roll < 55)
      Finger::Tap(driver, Anywhere());
    else if (roll < 70)
      Drag();
    else if (roll < 76)
      Finger::PressKey(driver, Key::Escape);
    else if (roll < 78)
      GoAway(InputEvent::Kind::Pause, InputEvent::Kind::Resume);
    else if (roll < 80)
      GoAway(InputEvent::Kind::Blur, InputEvent::Kind::Focus);
    else if (roll < 82)
      SkipTime();
    else
      driver.Frames(1 + Below(60));
  }

 private:
  int Below(size_t count) { return static_cast<int>(generator() % count); }

  Vec2 Anywhere() { return Screen::Size() * Vec2{Below(1000), Below(1000)} / 1000.f; }

  Vec2 SomethingTappable() {
    std::vector<Node*> nodes = World::Root().Subtree(Search::Active);
    std::erase_if(nodes, [](const Node* node) {
      return !(node->Get<PointerClickHandler>() || node->Get<PointerDownHandler>()) || !IsVisible(*node);
    });
    for (int attempt = 0; attempt < 5 && !nodes.empty(); ++attempt)
      if (const auto point = TapPointOf(*nodes[Below(nodes.size())])) return *point;
    return Anywhere();
  }

  void Drag() {
    const Vec2 from = Anywhere(), to = Anywhere();
    Finger::Drag(driver, from, to, (1 + Below(30)) * Driver::kFrameSeconds);
  }

  void GoAway(InputEvent::Kind leave, InputEvent::Kind comeBack) {
    driver.Send({.kind = leave});
    if (Below(2) == 0) SkipTime();
    driver.Send({.kind = comeBack});
  }

  // Mostly forwards, by up to a day and a half.
  void SkipTime() { Clock::Skip(TimeSpan::FromSeconds((Below(40 * 60) - 4 * 60) * 60)); }

  Driver& driver;
  std::mt19937_64 generator;
};

const DriveCommand kMonkey("monkey FRAMES", [](Driver& driver, Words words) {
  const int64_t end = driver.FramesRun() + static_cast<int64_t>(ParseNumber(words[0]));
  Monkey monkey(driver);
  while (driver.FramesRun() < end) {
    monkey.Act();
    // It is bound to find the way out sooner or later.
    if (driver.HasQuit()) driver.Restart();
  }
});

}  // namespace
