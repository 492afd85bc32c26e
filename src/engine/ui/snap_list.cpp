/*
 * Works out the scroll offset that centres each entry, then watches the scroll view and glides to
 * the nearest of these stops once it is slow and not held. Arrange must run before the rest has
 * any effect, as JumpTo and OnAfterUpdate do nothing without stops.
 */
#include "engine/ui/snap_list.h"

#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/arranger.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace {

// In reference pixels a second: a list slower than this is caught by the nearest entry.
constexpr float kCatchSpeed = 120;

}  // namespace

REGISTER_TYPE(SnapList);

ScrollView& SnapList::View() const { return GetNode().GetOrAdd<ScrollView>(); }

void SnapList::Arrange() {
  Ui::LayOut();
  stops.clear();
  // Children without a UiRect get no stop, so indices count only those that have one.
  for (const Node* entry : View().Content().GetNode().Children())
    if (const auto* rect = entry->Get<UiRect>()) stops.push_back(View().OffsetToCentre(*rect));
  // Makes the next check raise onCentredChanged even if the index is the same.
  centred = -1;
}

void SnapList::JumpTo(int index) {
  if (stops.empty()) return;
  View().JumpTo(stops[std::clamp<int>(index, 0, stops.size() - 1)]);
  NoticeCentred();
}

void SnapList::OnAfterUpdate() {
  if (stops.empty()) return;
  NoticeCentred();
  ScrollView& view = View();
  const Vec2 offset = view.Offset();
  const float moved = glm::distance(offset, std::exchange(previousOffset, offset));
  const bool slow = moved <= kCatchSpeed * FrameTime::UnscaledDelta();
  // The margin of 1 ends the gliding on arrival.
  if (slow && !view.IsDragging() && glm::distance(offset, stops[centred]) > 1) view.GlideTo(stops[centred]);
}

void SnapList::NoticeCentred() {
  const auto distance = [offset = View().Offset()](Vec2 stop) { return glm::distance(stop, offset); };
  // On a tie the first entry wins. The callers rule out an empty list, for which 0 would be no
  // valid index.
  const int nearest = std::ranges::min_element(stops, {}, distance) - stops.begin();
  if (std::exchange(centred, nearest) != nearest) onCentredChanged.Raise(nearest);
}
