// A player for the arcade's games, who looks at the scene and moves the real finger.

#include <fmt/format.h>

#include <map>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/vocabulary.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "minigames/arcade/butterfly_eater.h"
#include "minigames/arcade/catcher.h"
#include "minigames/arcade/elements.h"
#include "minigames/arcade/minigame_manager.h"
#include "minigames/arcade/tongue.h"

namespace {

// Counted in frames of game time, not by the clock.
constexpr double kMostSeconds = 240;

// Relative to the centre of the minigame, which is what the fixed limits below are measured from.
Vec3 PlaceOf(const Component& component) {
  return component.GetNode().Position() - MinigameManager::Instance()->Center();
}

// Of `from`, `from + 0.1` and so on up to `to`.
float Cheapest(float from, float to, const std::function<float(float)>& cost) {
  // Only a strictly lower cost replaces the best, so of equal places the lowest wins.
  float best = from;
  for (int tenths = 1;; ++tenths) {
    const float place = from + static_cast<float>(tenths) * 0.1f;
    if (place > to) return best;
    if (cost(place) < cost(best)) best = place;
  }
}

// Chooses one move per frame from what the scene shows. With `careful` it seeks the good things
// and avoids the bad, and without it the two swap, which is how a run is lost on purpose.
class Player {
 public:
  Player(Driver& driver, bool careful) : driver(driver), careful(careful) {}

  // Runs at least one frame.
  void Move() {
    if (const auto* flier = World::Find<RunnerController>()) return Fly(*flier);
    if (const auto* catcher = World::Find<CatcherController>()) return Catch(*catcher);
    // Reached when the scene has neither of the other two controllers, and then a tongue must be
    // there.
    Lick(*World::Find<TongueController>());
  }

  // Touches the finger only when its state has to change, so holding on does not press again. An
  // unchanged state still lets a frame pass.
  void Hold(bool held) {
    if (held == Input::IsHeld(MouseButton::Left)) return driver.Frames();
    held ? Finger::Press(driver, Screen::Size() * Vec2(0.5f, 0.05f)) : Finger::Release(driver);
  }

 private:
  // What standing at `place` costs, coming from `now`, given something that will pass at `passes` and is
  // still `distance` away.
  static float Weigh(bool wanted, float now, float place, float passes, float distance) {
    // 1 for something that has arrived, 0.25 at a distance of 3. A negative distance counts as
    // arrived.
    const float urgency = 1 / (1 + std::max(distance, 0.f));
    if (wanted) return 4 * urgency * std::abs(place - passes);
    // Close by, the whole way from `now` to `place` counts, not just its end. To go from 0 to 2
    // past a bad thing at 1 costs 20 * 0.5 * 1.1 = 11 at distance 1. At distance 3 only the end
    // counts, and the cost is 20 * 0.25 * 0.1 = 0.5.
    const float nearest =
        distance < 1.3f ? std::clamp(passes, std::min(now, place), std::max(now, place)) : place;
    return 20 * urgency * (std::max(1.1f - std::abs(nearest - passes), 0.f) + (std::abs(place - passes) < 1));
  }

  void Fly(const RunnerController& flier) {
    const Vec3 now = PlaceOf(flier);
    const auto elements = World::FindAll<RunnerScrollElement>();
    const float height = Cheapest(-3.2f, 2.4f, [&](float place) {
      // A small price for moving at all, so that the flier stays put when nothing else matters.
      float cost = 0.1f * std::abs(place - now.y);
      for (const RunnerScrollElement* element : elements) {
        const float distance = PlaceOf(*element).x - now.x;
        if (distance < -0.9f) continue;
        const Vec3 way = element->GetNode().Rotation() * element->movementDirection;
        const bool wanted = (element->GetNode().Tag() == "RunnerCollectable") == careful;
        // Guesses the height at which the element arrives from the slope of its path: at height 0,
        // 4 away and with a `way.y` of 0.25, it is expected at 1.
        cost += Weigh(wanted, now.y, place, PlaceOf(*element).y + way.y * distance, distance);
      }
      return cost;
    });
    // The wanted speed is four times the gap, at most 4 either way. With the target 0.5 above,
    // that is 2: the finger is down while the flier rises slower, and up otherwise.
    Hold(flier.GetNode().Get<Body>()->velocity.y < std::clamp((height - now.y) * 4, -4.f, 4.f));
  }

  void Catch(const CatcherController& catcher) {
    const Vec3 now = PlaceOf(catcher);
    const auto foods = World::FindAll<ThrownFood>();
    const float x = Cheapest(-2.4f, 2.4f, [&](float place) {
      float cost = 0.1f * std::abs(place - now.x);
      for (const ThrownFood* food : foods) {
        const Vec3 at = PlaceOf(*food);
        // Skips food that is not falling or is already below the catcher. Food seen for the first
        // time is compared with 0, the map's default, so above the centre it waits a frame.
        if (at.y >= heights[food] || at.y < now.y) continue;
        const bool wanted = NameHas(*food, careful ? "Win" : "Bad");
        if (wanted || NameHas(*food, careful ? "Bad" : "Win"))
          cost += Weigh(wanted, now.x, place, at.x, at.y - now.y - 1.5f);
      }
      return cost;
    });
    // Must come after the choice, which compares with the heights of the frame before.
    for (const ThrownFood* food : foods) heights[food] = PlaceOf(*food).y;
    // The finger has to be down before it can drag, so the first call only presses.
    if (!Input::IsHeld(MouseButton::Left)) return Hold(true);
    const Vec3 target = catcher.GetNode().Position() + Vec3(x - now.x, 0, 0);
    Finger::MoveTo(driver, MinigameManager::Instance()->Cam().WorldToScreen(target), 0);
  }

  void Lick(const TongueController& tongue) {
    bool worthIt = false;
    bool risky = false;
    for (const BugBehaviour* bug : World::FindAll<BugBehaviour>()) {
      // In the pivot's own space x is the offset from the tongue's line and y the distance along
      // it, however the tongue is turned.
      const Vec3 at = tongue.tonguePivot->ToLocal(bug->GetNode().Position());
      if (NameHas(*bug, careful ? "Bad" : "Win"))
        risky |= std::abs(at.x) < 0.9f;
      else
        worthIt |= std::abs(at.x) < 0.25f && at.y < 7;
    }
    // Let go during an attack, so that the next lick is a new press. One unwanted bug near the
    // line holds back the lick, even with a wanted one in reach.
    Hold(worthIt && !risky && !tongue.IsAttacking());
  }

  Driver& driver;
  bool careful;
  // Where each food was a frame ago, to tell what is falling.
  std::map<const ThrownFood*, float> heights;
};

void Play(Driver& driver, bool careful, const std::function<bool()>& done) {
  if (!MinigameManager::Instance()->ActiveMinigame() || !OpenGame().IsRunning())
    throw LineFailure("expected a run of an arcade game, found none");
  Player player(driver, careful);
  const int64_t lastFrame = driver.FramesRun() + std::lround(kMostSeconds / Driver::kFrameSeconds);
  while (!done() && OpenGame().IsRunning() && driver.FramesRun() < lastFrame) player.Move();
  // Lifts the finger for the commands that follow, and lets one more frame pass before the result
  // is judged.
  player.Hold(false);
  const std::string state = fmt::format("{} wins and {} fails after {:.0f} s", OpenGame().Wins(),
                                        OpenGame().Fails(), OpenGame().Timer());
  // The loop also ends when the game stops or time runs out, so the goal is tested again here.
  if (!done()) throw LineFailure("expected the run to go as planned, found " + state);
  fmt::print("{}\n", state);
}

const DriveCommand kCommands[] = {
    {"play-to-win",
     [](Driver& driver, Words) {
       Play(driver, true, [] { return OpenGame().Wins() == OpenGame().maxWins; });
     }},
    {"play-to-lose",
     [](Driver& driver, Words) { Play(driver, false, [] { return !OpenGame().IsRunning(); }); }},
};

}  // namespace
