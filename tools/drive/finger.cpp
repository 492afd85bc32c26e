/*
 * Turns gestures into pointer and key events, and runs frames as it sends them. The driver
 * remembers where the finger last was, and MoveTo and Release go on from there, so a press has to
 * come before them. TapNode and the gestures given in shares settle on a point before they press,
 * so a node that cannot be hit fails the line with no finger left down.
 */
#include "drive/finger.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/locate.h"
#include "drive/script.h"
#include "engine/input/event_system.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "platform/number_text.h"

namespace {

// Once the game has quit, moves and releases are dropped, while a new press still reaches the
// driver, which throws.
void Send(Driver& driver, InputEvent::Kind kind, Vec2 point) {
  driver.finger = point;
  // The first half of a tap may have been all it took to quit.
  if (driver.HasQuit() && kind != InputEvent::Kind::PointerDown) return;
  driver.Send({.kind = kind, .x = point.x, .y = point.y});
}

// The part of the screen to drag in order to move the node: its list, or else the middle of the world.
Rect DragAreaOf(const Node& node) {
  if (const auto* list = node.GetInParents<ScrollView>()) return list->Viewport().ScreenBox();
  // The full width and the middle 60% of the height: on a screen of 1000 by 500, that is y from
  // 100 to 400.
  return Rect::Around(Screen::Size() / 2.f, Screen::Size() * Vec2(1, 0.6f));
}

float RequireShare(float share) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(share >= 0 && share <= 1))
    throw LineFailure(fmt::format("expected a share from 0 to 1, found {}", share));
  return share;
}

// The box is kept beside the point so that DragIn can measure its end in the box as it was before
// the press.
struct Landing {
  Vec2 point;
  Rect box;
};

// Where a finger put down at those shares of the box of the first such node would land on it.
Landing LandingOn(const std::string& name, Vec2 shares, std::string_view gesture) {
  RequireShare(shares.x);
  RequireShare(shares.y);
  const std::vector<Node*> nodes = RequireNodes(name);
  // Several nodes may bear the name. The first that is visible and hit at that point wins, and a
  // failure describes the first of them all.
  for (const Node* node : nodes)
    if (const auto box = IsVisible(*node) ? ScreenBoxOf(*node) : std::nullopt)
      if (const Vec2 point = PointAtShares(*box, shares); LandsOn(point, *node)) return {point, *box};
  const auto box = ScreenBoxOf(*nodes[0]);
  throw LineFailure(fmt::format(
      "expected to {} {} at {} {} of its box, found {}", gesture, nodes[0]->Path(), shares.x, shares.y,
      box ? DescribeObstacleAt(PointAtShares(*box, shares), *nodes[0]) : "it has no box"));
}

}  // namespace

void Finger::Press(Driver& driver, Vec2 point) { Send(driver, InputEvent::Kind::PointerDown, point); }

void Finger::MoveTo(Driver& driver, Vec2 point, double seconds) {
  // Read before the loop, since each Send moves driver.finger.
  const Vec2 from = driver.finger;
  // One move for each frame and at least one in all: 0.3 seconds make 18, and the last lands
  // exactly on the point.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / Driver::kFrameSeconds)));
  for (int step = 1; step <= steps; ++step)
    Send(driver, InputEvent::Kind::PointerMove, Lerp(from, point, static_cast<float>(step) / steps));
}

void Finger::Release(Driver& driver) { Send(driver, InputEvent::Kind::PointerUp, driver.finger); }

void Finger::Tap(Driver& driver, Vec2 point) {
  Press(driver, point);
  Release(driver);
}

void Finger::Drag(Driver& driver, Vec2 from, Vec2 to, double seconds) {
  Press(driver, from);
  MoveTo(driver, to, seconds);
  Release(driver);
}

// Keys leave driver.finger alone. If the key going down makes the game quit, no frame is run for
// the key going up, as that would throw.
void Finger::PressKey(Driver& driver, Key key) {
  InputQueue::Push({.kind = InputEvent::Kind::KeyDown, .key = key});
  driver.Frames();
  InputQueue::Push({.kind = InputEvent::Kind::KeyUp, .key = key});
  if (!driver.HasQuit()) driver.Frames();
}

void Finger::TapNode(Driver& driver, const std::string& name) {
  const std::vector<Node*> nodes = RequireNodes(name);
  // Nodes that cannot be tapped are passed over, so the line fails only when none of that name can
  // be.
  for (const Node* node : nodes)
    if (const auto point = TapPointOf(*node)) return Tap(driver, *point);
  throw LineFailure(
      fmt::format("expected to tap {}, found {}", nodes[0]->Path(), DescribeObstacle(*nodes[0])));
}

// Drags the node's list or the world until the node's centre lies in the middle 70% of the drag
// area, or until a drag moves it by less than a pixel. The name is looked up once, and the handle
// is tested again on each round because the node may go away while frames run.
void Finger::ReachNode(Driver& driver, const std::string& name) {
  constexpr int kMostDrags = 100;
  const Handle<Node> node = RequireNodes(name)[0];
  std::optional<Vec2> previous;
  for (int drag = 0; drag < kMostDrags && node; ++drag) {
    const auto box = ScreenBoxOf(*node);
    if (!box) break;
    const Rect area = DragAreaOf(*node);
    const bool wellInside = Rect::Around(area.Centre(), area.Size() * 0.7f).Contains(box->Centre());
    // When a drag moves nothing, the camera or the list is at its end.
    if (wellInside || (previous && glm::distance(*previous, box->Centre()) < 1)) break;
    previous = box->Centre();

    // The way from the node to the middle, cut on each axis to 70% of the area, so that both ends
    // of the drag stay inside it. In an area 1000 wide, a node 900 right of the middle gives -700:
    // the finger goes from 350 right of the middle to 350 left of it. If the node follows the
    // finger it ends 200 to the right, which is well inside.
    const Vec2 way = glm::clamp(area.Centre() - box->Centre(), area.Size() * -0.7f, area.Size() * 0.7f);
    Press(driver, area.Centre() - way / 2.f);
    MoveTo(driver, area.Centre() + way / 2.f, 0.3);
    // Resting before the release leaves nothing to glide on with.
    driver.Wait(0.6);
    Release(driver);
    driver.Wait(0.4);
  }
  // The loop may also end at the limit of a list or of the camera, short of the middle. Being
  // visible there is enough.
  if (!node || !IsVisible(*node))
    throw LineFailure(
        fmt::format("expected to reach {}, found {}", name, node ? DescribeObstacle(*node) : "it gone"));
}

void Finger::TapIn(Driver& driver, const std::string& name, Vec2 shares) {
  Tap(driver, LandingOn(name, shares, "tap").point);
}

void Finger::PressIn(Driver& driver, const std::string& name, Vec2 shares) {
  Press(driver, LandingOn(name, shares, "press").point);
}

// Only the start has to land on the node.
void Finger::DragIn(Driver& driver, const std::string& name, Vec2 from, Vec2 to, double seconds) {
  const Landing start = LandingOn(name, from, "drag");
  Drag(driver, start.point, PointAtShares(start.box, to), seconds);
}

void Finger::Slide(Driver& driver, const std::string& name, float share) {
  constexpr double kSlideSeconds = 0.3;
  RequireShare(share);
  Node& node = *RequireNodes(name)[0];
  const Handle<Slider> slider = node.Get<Slider>();
  const UiRect* knob = slider ? slider->Knob() : nullptr;
  if (!knob || !slider->Track())
    throw LineFailure(fmt::format("expected a slider with a knob, found {} without", node.Path()));
  // A point on the knob at which a touch reaches the slider, since something else may cover part
  // of the knob.
  const auto grip = LandingPointOn(knob->GetNode(), node);
  if (!grip) {
    const Rect box = ScreenBoxOf(knob->GetNode()).value_or(Rect());
    throw LineFailure(
        fmt::format("expected to slide {} by its knob, found {}", node.Path(),
                    DescribeObstacleAt(box.Intersection({Vec2(0), Screen::Size()}).Centre(), node)));
  }
  // The knob is moved only sideways, at the height of the grip. On a track from x 100 to 500, a
  // share of 0.25 gives x 200.
  const Rect track = slider->Track()->ScreenBox();
  const Vec2 place(LerpUnclamped(track.min.x, track.max.x, share), grip->y);
  if (glm::distance(*grip, place) > EventSystem::Current()->DragThreshold()) {
    Drag(driver, *grip, place, kSlideSeconds);
  } else {
    // So short a move would not count as a drag; a finger on the knob there sets it as well.
    if (!LandsOn(place, node))
      throw LineFailure(
          fmt::format("expected to slide {}, found {}", node.Path(), DescribeObstacleAt(place, node)));
    Tap(driver, place);
  }

  // The gesture ran frames, in which the slider may have been destroyed or hidden. There is then
  // no value left to check.
  if (!slider || !slider->GetNode().IsActiveInTree()) return;
  const float exact = LerpUnclamped(slider->Min(), slider->Max(), share);
  // Half a step for rounding to whole numbers, plus a thousandth of the range. On a whole-number
  // slider from 0 to 10, a share of 0.33 means 3.3 with a slack of 0.51, so 3 passes and 4 does
  // not.
  const float slack = (slider->WholeNumbers() ? 0.5f : 0) + 1e-3f * (slider->Max() - slider->Min());
  if (std::abs(slider->Value() - exact) > slack)
    throw LineFailure(fmt::format("expected {} to slide to {}, found {}", node.Path(),
                                  slider->WholeNumbers() ? RoundHalfToEven(exact) : exact, slider->Value()));
}

void Finger::TapInVain(Driver& driver, const std::string& name) {
  const Node& node = *RequireNodes(name)[0];
  if (!IsVisible(node))
    throw LineFailure(
        fmt::format("expected to tap {} in vain, found {}", node.Path(), DescribeObstacle(node)));
  // The middle of the part that is on screen: a box from x -100 to 300 is tapped at 150, not at
  // 100.
  const Vec2 point = ScreenBoxOf(node)->Intersection({Vec2(0), Screen::Size()}).Centre();
  if (LandsOn(point, node))
    throw LineFailure(fmt::format("expected a tap on {} to be lost, found that it reaches it", node.Path()));
  Tap(driver, point);
}
