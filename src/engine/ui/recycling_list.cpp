/*
 * Shows a long list with a small pool of nodes that it moves along a scroll view. SetUp sizes the
 * content for the whole count; Refresh, which also runs after each update, turns the scroll offset
 * into a range of indices, hides the slots outside it and shows the entries that are missing.
 * Hiding comes before showing, so that freed slots serve the new entries. CellSize and CellStart
 * hold the geometry that these steps share.
 */
#include "engine/ui/recycling_list.h"

#include "engine/data/describe.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(RecyclingList);

void RecyclingList::Describe(Type<RecyclingList>& type) {
  type.Field("item", &RecyclingList::item).Shorthand("item").Field("lanes", &RecyclingList::lanes);
  type.Field("spacing", &RecyclingList::spacing).Field("padding", &RecyclingList::padding);
  type.Operation("SetUp", &RecyclingList::SetUp);
  // SetUp, CellSize and CellStart divide by lanes, so it must be at least 1.
  type.AfterLoad([](RecyclingList& list) { list.lanes = std::max(list.lanes, 1); });
}

void RecyclingList::SetUp(int newCount) {
  for (size_t slot = 0; slot < slots.size(); ++slot) Hide(slot);
  count = std::max(newCount, 0);
  const int along = Along();
  // Rounds up to whole lines: 7 entries in 3 lanes give (7 + 2) / 3 = 3.
  const int lines = (count + lanes - 1) / lanes;
  const float length =
      count == 0 ? 0 : static_cast<float>(lines) * (CellSize() + spacing)[along] - spacing[along];
  // Read before the length changes; JumpTo then clamps it to the new range.
  const Vec2 offset = View().Offset();
  View().Content().SetLength(along, length + padding.Total()[along]);
  View().JumpTo(offset);
  Refresh();
}

Node* RecyclingList::ItemAt(int index) const {
  const auto slot = std::ranges::find(slots, index, &Slot::index);
  // Without the check on index, -1 would match a spare slot.
  return index >= 0 && slot != slots.end() && slot->rect ? &slot->rect->GetNode() : nullptr;
}

void RecyclingList::JumpTo(int index) {
  View().JumpTo(CellStart(index) - CellStart(0));
  Refresh();
}

ScrollView& RecyclingList::View() const { return GetNode().GetOrAdd<ScrollView>(); }

int RecyclingList::Along() const { return View().vertical ? 1 : 0; }

Vec2 RecyclingList::CellSize() const {
  const int across = 1 - Along();
  Vec2 size = item->SizeDelta();
  // The gaps count as well: content 340, padding 20, spacing 10 and 3 lanes give (320 + 10) / 3 -
  // 10 = 100.
  if (item->AnchorMin()[across] != item->AnchorMax()[across])
    size[across] =
        ((View().Content().Size() - padding.Total() + spacing) / static_cast<float>(lanes) - spacing)[across];
  return size;
}

Vec2 RecyclingList::CellStart(int index) const {
  const int along = Along(), across = 1 - along;
  const Vec2 step = CellSize() + spacing;
  // Cells of a fixed breadth can leave room across; half of it goes in front, which centres the
  // lanes.
  const Vec2 spare = View().Content().Size() - padding.Total() - (step * static_cast<float>(lanes) - spacing);
  const int row = index / lanes, lane = index % lanes;
  Vec2 start(padding.left, padding.top);
  start[along] += step[along] * static_cast<float>(row);
  start[across] += step[across] * static_cast<float>(lane) + spare[across] / 2;
  return start;
}

void RecyclingList::Refresh() {
  if (count == 0) return;
  const int along = Along();
  // The floor of 1 keeps cells without a length from causing a division by zero.
  const float step = std::max((CellSize() + spacing)[along], 1.f);
  const float top = (View().Offset() - CellStart(0))[along];
  const int first = std::max(0, static_cast<int>(std::floor(top / step)) * lanes);
  // The end is exclusive: a step of 100, top 250, a viewport of 400 and 2 lanes give first 4 and
  // end 14.
  const int end = static_cast<int>(std::ceil((top + View().Viewport().Size()[along]) / step)) * lanes;

  const float breadth = View().Content().Size()[1 - along];
  // Cells that stay in sight are placed again only when the breadth changes, as their size and
  // start depend on it.
  const bool resized = std::exchange(placedBreadth, breadth) != breadth;
  std::erase_if(slots, [](const Slot& slot) { return !slot.rect; });
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot].index < first || slots[slot].index >= end)
      Hide(slot);
    else if (resized)
      Place(*slots[slot].rect, slots[slot].index);
  }
  for (int index = first; index < std::min(end, count); ++index)
    if (!ItemAt(index)) Show(index);
}

void RecyclingList::Place(UiRect& rect, int index) const {
  const Rect area = View().Content().LocalRect();
  const Vec2 start = CellStart(index), size = CellSize();
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetSize(size);
  // y points up here and the corner is the lower left one, so the height comes off too.
  // MoveCornerTo uses the current size, so SetSize has to come first.
  rect.MoveCornerTo({area.min.x + start.x, area.max.y - start.y - size.y});
}

void RecyclingList::Show(int index) {
  auto slot = std::ranges::find(slots, kSpare, &Slot::index);
  if (slot == slots.end())
    slot = slots.insert(slots.end(), {Instantiate(*item, &View().Content().GetNode())});
  // Set before the listeners run, so that ItemAt already finds the entry from inside them.
  slot->index = index;
  Node& shown = slot->rect->GetNode();
  Place(*slot->rect, index);
  shown.SetActive(true);
  for (RecycledItem* listener : shown.GetAll<RecycledItem>()) listener->OnWillAppear(*this, index);
  onWillAppear.Raise(shown, index);
}

void RecyclingList::Hide(size_t slot) {
  // Marked as spare before the listeners run, so hiding the same slot again does nothing.
  const int index = std::exchange(slots[slot].index, kSpare);
  if (index == kSpare || !slots[slot].rect) return;
  Node& hidden = slots[slot].rect->GetNode();
  for (RecycledItem* listener : hidden.GetAll<RecycledItem>()) listener->OnWillDisappear();
  onWillDisappear.Raise(hidden, index);
  hidden.SetActive(false);
}
