/*
 * Arranges a node's children in a row, a column or a grid. Each pass gathers the children that
 * take part, settles their sizes, adds up the content, resizes the node around it if asked, and
 * then moves each child's corner into place. Sizes must be final before the total is taken,
 * because the content's place depends on it.
 */
#include "engine/ui/layout.h"

#include "engine/data/describe.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);
REGISTER_TYPE(GridLayout);
REGISTER_TYPE(LayoutItem);

namespace {

float GrowthOf(const UiRect& rect) {
  const auto* item = rect.GetNode().Get<LayoutItem>();
  return item ? item->grow : 0;
}

// Three items have two gaps. The count is unsigned, so subtracting one from zero would wrap to a
// huge number.
float Gaps(size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0; }

// A child that still stretched with its parent would change size whenever the parent is fitted around it.
void Unstretch(UiRect& rect) {
  if (rect.AnchorMin() == rect.AnchorMax()) return;
  // Read before the anchors change, since a stretched rectangle's size depends on them.
  const Vec2 size = rect.Size();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetSize(size);
}

}  // namespace

void Layout::Describe(Type<Layout>& type) {
  type.Field("padding", &Layout::padding).Field("spacing", &Layout::spacing);
  type.Field("align", &Layout::align).Field("fit", &Layout::fit);
}

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Base<Layout>().Field("stretch", &LineLayout::stretch);
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<Layout>().Field("cell", &GridLayout::cell).Field("columns", &GridLayout::columns);
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
  type.Field("ignore", &LayoutItem::ignore).Field("grow", &LayoutItem::grow);
}

void Layout::OnWake() { GetNode().GetOrAdd<UiRect>(); }

// Returns the member list itself, which the next call refills.
const std::vector<UiRect*>& Layout::CollectItems() {
  items.clear();
  for (const auto& child : GetNode().ChildView()) {
    UiRect* rect = child->Get<UiRect>();
    const auto* item = child->Get<LayoutItem>();
    if (!rect || !child->IsActive() || (item && item->ignore)) continue;
    Unstretch(*rect);
    items.push_back(rect);
  }
  return items;
}

Rect Layout::Inner() const { return padding.Shrink(GetNode().Get<UiRect>()->LocalRect()); }

Rect Layout::FitAround(Vec2 content) {
  for (int axis = 0; axis < 2; ++axis)
    if (Fits(fit, axis)) GetNode().Get<UiRect>()->SetLength(axis, (content + padding.Total())[axis]);
  // Measured after the resizing above, so that the new lengths count.
  const Rect inner = Inner();
  // Room of 300 around content of 200 with a share of 0.5 leaves 50 on each side. Content larger
  // than the room makes this negative and overhangs.
  const Vec2 corner = inner.min + (inner.Size() - content) * align.share;
  return {corner, corner + content};
}

void LineLayout::SizeItems(const std::vector<UiRect*>& line) const {
  const int across = 1 - along;
  const Vec2 room = Inner().Size();
  float spare = room[along] - Gaps(line.size(), spacing[along]);
  float growth = 0;
  for (UiRect* item : line) {
    if (stretch && !Fits(fit, across)) item->SetLength(across, room[across]);
    // The order matters: the length across is set first, then the item settles, and only then is
    // its length along read. A label fitted in height, for one, takes it from its width.
    Settle(item->GetNode());
    growth += GrowthOf(*item);
    if (GrowthOf(*item) == 0) spare -= item->Size()[along];
  }
  // A line fitted to its content has no spare length to share, so growing items keep their size.
  if (Fits(fit, along)) return;
  for (UiRect* item : line) {
    if (GrowthOf(*item) == 0) continue;
    // With 300 spare, growths of 1 and 2 get 100 and 200. An overfull line gives them 0, not a
    // negative length.
    item->SetLength(along, std::max(spare, 0.f) * GrowthOf(*item) / growth);
    Settle(item->GetNode());
  }
}

void LineLayout::Arrange() {
  const int across = 1 - along;
  const std::vector<UiRect*>& line = CollectItems();
  SizeItems(line);

  Vec2 content{0};
  content[along] = Gaps(line.size(), spacing[along]);
  for (const UiRect* item : line) {
    content[along] += item->Size()[along];
    content[across] = std::max(content[across], item->Size()[across]);
  }

  const Rect area = FitAround(content);
  float used = 0;
  for (UiRect* item : line) {
    Vec2 corner = area.min + (content - item->Size()) * align.share;
    // Replaces the aligned value on the line's own axis. Rows run right from the left edge and
    // columns down from the top; as y grows upwards, the item's height comes off to reach its
    // lower corner.
    corner[along] = along == 0 ? area.min.x + used : area.max.y - used - item->Size().y;
    item->MoveCornerTo(corner);
    used += item->Size()[along] + spacing[along];
  }
}

void GridLayout::Arrange() {
  constexpr float kRounding = 0.01f;
  const std::vector<UiRect*>& cells = CollectItems();
  const int count = static_cast<int>(cells.size());
  // At least 1, so the division below never meets zero.
  const Vec2 step = glm::max(cell + spacing, Vec2(1));
  // The last cell needs no gap after it, so one spacing is added to the width: 320 with cells of
  // 100 and gaps of 10 fits 3. The small extra keeps an exact fit from rounding down to 2.
  const int fitting = static_cast<int>((Inner().Width() + spacing.x + kRounding) / step.x);
  const int perRow = std::max(1, columns > 0 ? columns : fitting);
  // Rows are rounded up, so 7 cells at 3 to a row need 3 rows.
  const Vec2 shape(std::min(count, perRow), (count + perRow - 1) / perRow);

  // Takes off the gap after the last column and row. For an empty grid that would go below zero,
  // hence the limit.
  const Rect area = FitAround(glm::max(shape * step - spacing, Vec2(0)));
  for (int i = 0; i < count; ++i) {
    // Whole-number division: at 3 to a row, index 4 falls in column 1 of row 1.
    const Vec2 offset = Vec2(i % perRow, i / perRow) * step;
    cells[i]->SetSize(cell);
    cells[i]->MoveCornerTo({area.min.x + offset.x, area.max.y - offset.y - cell.y});
  }
}
