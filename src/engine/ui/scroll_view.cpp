/*
 * Turns drags, wheel steps and requested offsets into positions of the content. The offset is not
 * stored but read back from where the content lies, and each change to it goes through MoveTo,
 * which raises onScrolled. An update takes one of three paths: a held finger has its speed
 * measured, a destination is approached, or the remaining velocity coasts and any overshoot
 * springs back. Stop clears both velocity and destination, so a new drag, jump or glide starts
 * without leftovers from the last.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/ui/arranger.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(ScrollView);

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
// At this rate about a quarter of the gap is left after a tenth of a second.
constexpr float kSpring = 14;
// Replaces the friction on an axis that has run past its end.
constexpr float kBraking = 30;
constexpr float kVelocitySmoothing = 20;

constexpr float kRestSpeed = 12;
// Also the range below which the thumb is hidden.
constexpr float kRestDistance = 0.5f;
// The smallest move that counts; in Resist it also keeps the divisor above zero when the limit is
// zero.
constexpr float kRounding = 0.01f;
constexpr float kWheelStep = 160;
constexpr float kShortestThumb = 0.08f;

// Exponential, so two short frames leave the same share as one long frame of the same total time.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

Vec2 Approach(Vec2 from, Vec2 to, float seconds) {
  const Vec2 gap = (from - to) * Remaining(kSpring, seconds);
  // Lands exactly on the target once close, which lets OnUpdate test for arrival with ==.
  return glm::length(gap) < kRestDistance ? to : to + gap;
}

// A pull past the end gives less and less, and never more than the limit.
Vec2 Resist(Vec2 pull, Vec2 limit) { return pull * limit / (glm::abs(pull) + 2.f * limit + kRounding); }

// Polled, because a press goes to the button under the finger and never reaches the list around it.
bool WasTouched(const Node& node) {
  return EventSystem::Current() && std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
           if (touch.phase != TouchPhase::Began) return false;
           const RaycastHit hit = EventSystem::RaycastFirst(touch.position);
           return hit && hit.node->IsInside(node);
         });
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content).Field("thumb", &ScrollView::thumb);
  type.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
  type.Field("inertia", &ScrollView::inertia).Field("elastic", &ScrollView::elastic);
  type.Field("onScrolled", &ScrollView::onScrolled);
  type.Operation("JumpToStart", &ScrollView::JumpToStart).Operation("JumpToEnd", &ScrollView::JumpToEnd);
}

UiRect& ScrollView::Content() const { return *content; }

UiRect& ScrollView::Viewport() const { return content->GetNode().Parent()->GetOrAdd<UiRect>(); }

Vec2 ScrollView::Offset() const {
  const Rect view = Viewport().LocalRect();
  const Rect box = content->LocalRect();
  const Vec2 origin = content->GetNode().LocalPosition();
  // The content's position is in the viewport's space, so this compares left edges and top edges.
  // A content top at 350 over a viewport top at 200 is an offset of 150 down.
  return Vec2(view.min.x - (origin.x + box.min.x), origin.y + box.max.y - view.max.y) * Axes();
}

Vec2 ScrollView::Range() const { return glm::max(content->Size() - Viewport().Size(), Vec2(0)) * Axes(); }

void ScrollView::JumpTo(Vec2 offset) {
  // The range comes from sizes, so the layout must be settled before the offset is clamped.
  Ui::LayOut();
  Stop();
  MoveTo(Clamped(offset));
}

void ScrollView::GlideTo(Vec2 offset) {
  Ui::LayOut();
  Stop();
  // Nothing moves yet; OnUpdate approaches the destination frame by frame.
  destination = Clamped(offset);
}

Vec2 ScrollView::OffsetToCentre(const UiRect& item) const {
  Ui::LayOut();
  const Vec2 centre = Viewport().GetNode().ToLocal(item.GetNode().ToWorld({item.LocalRect().Centre(), 0}));
  // Adding the current offset makes the result independent of how far the list is scrolled now. It
  // is not clamped, and y changes sign because offsets grow downwards.
  return Offset() + (centre - Viewport().LocalRect().Centre()) * Vec2(1, -1) * Axes();
}

void ScrollView::Stop() {
  velocity = Vec2(0);
  destination.reset();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (finger || event.button != MouseButton::Left || !CanvasGroup::AllowsInteraction(GetNode())) return;
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  // The larger part of the movement decides the direction. If no parent handles drags, this view
  // takes the drag after all.
  const bool isAcross = moved.x > moved.y ? !horizontal : !vertical;
  passedTo = isAcross ? EventSystem::FindHandler(GetNode().Parent(), PointerAction::Drag) : nullptr;
  if (passedTo) {
    EventSystem::Send(passedTo.Get(), PointerAction::BeginDrag, event);
    return;
  }
  Stop();
  finger = event.finger;
  // Starts the speed measurement here, so the first update does not see a jump from an old offset.
  previousOffset = Offset();
  grip = Offset() - PointerOffset(event.position);
}

void ScrollView::OnDrag(PointerEvent& event) {
  EventSystem::Send(passedTo.Get(), PointerAction::Drag, event);
  // An empty finger differs from every id, so a drag that was passed on stops here.
  if (finger != event.finger) return;
  const Vec2 wanted = grip + PointerOffset(event.position);
  const Vec2 allowed = Clamped(wanted);
  // With a viewport 400 long the limit is 200, and a pull 100 past the end shows as 100 * 200 /
  // 500 = 40.
  MoveTo(elastic ? allowed + Resist(wanted - allowed, Viewport().Size() / 2.f) : allowed);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  EventSystem::Send(std::exchange(passedTo, nullptr).Get(), PointerAction::EndDrag, event);
  if (finger != event.finger) return;
  finger.reset();
  // Otherwise the velocity measured during the drag is kept for Coast.
  if (!inertia || event.cancelled) Stop();
}

void ScrollView::OnWheel(PointerEvent& event) {
  if (finger || !CanvasGroup::AllowsInteraction(GetNode())) return;
  const Vec2 direction = vertical ? Vec2(0, 1) : Vec2(1, 0);
  // Counts from the pending destination, so quick steps add up: two steps of -1 from 0 aim at 320,
  // even if the first glide has barely begun.
  GlideTo(destination.value_or(Offset()) - direction * event.wheel * kWheelStep);
}

void ScrollView::OnUpdate() {
  const float seconds = FrameTime::UnscaledDelta();
  // The delta is a divisor below.
  if (!content || seconds <= 0) return;
  if (finger) {
    const Vec2 speed = (Offset() - std::exchange(previousOffset, Offset())) / seconds;
    // At 60 frames a second about 72% of the old velocity stays, so one uneven frame does not
    // decide a flick.
    velocity = Lerp(speed, velocity, Remaining(kVelocitySmoothing, seconds));
  } else if (destination) {
    // Clamped again, as the range may have changed since the glide began.
    const Vec2 target = Clamped(*destination);
    const Vec2 next = Approach(Offset(), target, seconds);
    // Reset before the move, so that a glide started by an onScrolled listener is not lost.
    if (next == target) destination.reset();
    MoveTo(next);
  } else {
    Coast(seconds);
  }
  ShowThumb();
}

void ScrollView::OnDisable() {
  // A finger left set would make OnBeginDrag refuse the next drag.
  finger.reset();
  Stop();
}

Vec2 ScrollView::PointerOffset(Vec2 pixel) const {
  // Measured in the viewport, since the content moves during the drag. The signs make a finger
  // moving left or up increase the offset.
  return Viewport().ScreenToLocal(pixel) * Vec2(-1, 1) * Axes();
}

void ScrollView::MoveTo(Vec2 offset) {
  const Vec2 change = (offset - Offset()) * Axes();
  if (glm::length(change) < kRounding) return;
  // Scrolling right moves the content left, while scrolling down moves it up.
  content->SetAnchoredPosition(content->AnchoredPosition() + change * Vec2(-1, 1));
  onScrolled.Raise();
}

void ScrollView::Coast(float seconds) {
  if (velocity != Vec2(0) && WasTouched(GetNode())) velocity = Vec2(0);
  const Vec2 next = Offset() + velocity * seconds;
  const Vec2 allowed = Clamped(next);
  for (int axis = 0; axis < 2; ++axis)
    velocity[axis] *= Remaining(next[axis] == allowed[axis] ? kFriction : kBraking, seconds);
  if (glm::length(velocity) < kRestSpeed) velocity = Vec2(0);
  // Runs even without velocity, which is how content released past its end comes back.
  MoveTo(elastic ? Approach(next, allowed, seconds) : allowed);
}

void ScrollView::ShowThumb() const {
  if (!thumb) return;
  const int axis = vertical ? 1 : 0;
  const float range = Range()[axis];
  thumb->GetNode().SetActive(range > kRestDistance);
  // Also keeps the division by range below from dividing by zero.
  if (range <= kRestDistance) return;

  const float length = std::max(Viewport().Size()[axis] / content->Size()[axis], kShortestThumb);
  const float travelled = Clamp01(Offset()[axis] / range);
  Vec2 min = thumb->AnchorMin(), max = thumb->AnchorMax();
  // Anchors run upwards, so a vertical thumb starts at the top. A viewport of 400 over content of
  // 1600, scrolled by 600 of 1200, gives a length of 0.25 and anchors from 0.375 to 0.625.
  min[axis] = (vertical ? 1 - travelled : travelled) * (1 - length);
  max[axis] = min[axis] + length;
  if (min != thumb->AnchorMin() || max != thumb->AnchorMax()) thumb->SetAnchors(min, max);
}
