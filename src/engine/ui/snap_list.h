#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

class ScrollView;

// Makes the scroll view on its node come to rest with one entry in the middle, and tells which. The content
// needs padding enough for its first and last entries to get there.
class SnapList : public Component {
 public:
  // Call after adding or removing entries.
  void Arrange();
  void JumpTo(int index);

  void OnAfterUpdate() override;

  // With the index of the entry that is now nearest the middle.
  Event<int> onCentredChanged;

 private:
  ScrollView& View() const;
  void NoticeCentred();

  // The scroll offset that centres each entry.
  std::vector<Vec2> stops;
  int centred = -1;
  Vec2 previousOffset{0};
};
