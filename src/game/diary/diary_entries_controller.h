#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/diary/diary_entry_data.h"

class DiaryPopupDetail;
class RecyclingList;
class TextView;

// Fills the diary's list and counters each time it shows: the unlocked entries and two that are there from
// the start, newest first.
class DiaryEntriesController : public Component {
 public:
  static void Describe(Type<DiaryEntriesController>& type);

  // The day the cabin was cleaned. The two standing entries are dated back from it.
  static DateTime diaryDate();
  static void SetDiaryDate(DateTime value);

  void ShowEntryDetail(const DiaryEntryData& entry);

  void OnWake() override;
  void OnEnable() override;

  std::vector<DiaryEntryData> unlockedEntries;

 private:
  void ListEntries();

  Handle<RecyclingList> scrollView;
  Handle<TextView> totalDiaryEntries;
  Handle<TextView> totalHotelDiaryEntries;
  int totalReleasedDiaries = 0;
  int totalReleasedPremiumDiaries = 0;
  Handle<DiaryPopupDetail> popupDetail;
};
