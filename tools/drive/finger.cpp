#include "drive/finger.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/locate.h"
#include "drive/script.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace {

void Send(Driver& driver, InputEvent::Kind kind, Vec2 point) {
  driver.finger = point;
  // The first half of a tap may have been all it took to quit.
  if (driver.HasQuit() && kind != InputEvent::Kind::PointerDown) return;
  driver.Send({.kind = kind, .x = point.x, .y = point.y});
}

// The part of the screen to drag in order to move the node: its list, or else the middle of the world.
Rect DragAreaOf(const Node& node) {
  if (const auto* list = node.GetInParents<ScrollView>()) return list->Viewport().ScreenBox();
  return Rect::Around(Screen::Size() / 2.f, Screen::Size() * Vec2(1, 0.6f));
}

}  // namespace

void Finger::Press(Driver& driver, Vec2 point) { Send(driver, InputEvent::Kind::PointerDown, point); }

void Finger::MoveTo(Driver& driver, Vec2 point, double seconds) {
  const Vec2 from = driver.finger;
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

void Finger::PressKey(Driver& driver, Key key) {
  InputQueue::Push({.kind = InputEvent::Kind::KeyDown, .key = key});
  driver.Frames();
  InputQueue::Push({.kind = InputEvent::Kind::KeyUp, .key = key});
  if (!driver.HasQuit()) driver.Frames();
}

void Finger::TapNode(Driver& driver, const std::string& name) {
  const std::vector<Node*> nodes = RequireNodes(name);
  for (const Node* node : nodes)
    if (const auto point = TapPointOf(*node)) return Tap(driver, *point);
  throw LineFailure(
      fmt::format("expected to tap {}, found {}", nodes[0]->Path(), DescribeObstacle(*nodes[0])));
}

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

    const Vec2 way = glm::clamp(area.Centre() - box->Centre(), area.Size() * -0.7f, area.Size() * 0.7f);
    Press(driver, area.Centre() - way / 2.f);
    MoveTo(driver, area.Centre() + way / 2.f, 0.3);
    // Resting before the release leaves nothing to glide on with.
    driver.Wait(0.6);
    Release(driver);
    driver.Wait(0.4);
  }
  if (!node || !IsVisible(*node))
    throw LineFailure(
        fmt::format("expected to reach {}, found {}", name, node ? DescribeObstacle(*node) : "it gone"));
}
