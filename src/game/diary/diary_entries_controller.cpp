/*
 * Builds the diary's rows and counters from the unlocked entries and the two standing ones. OnWake
 * fixes the cleaning date and finds the list, which OnEnable needs. Each showing then rebuilds
 * unlockedEntries before the list is set up, because the posts read their rows from that vector by
 * index. A tapped post comes back through ShowEntryDetail, which hands its row to the detail view.
 */
#include "game/diary/diary_entries_controller.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/recycling_list.h"
#include "framework/time/n_time_manager.h"
#include "game/diary/diary_book.h"
#include "game/diary/diary_popup_detail.h"
#include "game/diary/hotel_entries.h"
#include "narrative/inventory/gifts.h"
#include "platform/log.h"

namespace {

constexpr int kWeekBeforeEntry = 83;
constexpr int kDayBeforeEntry = 84;

const PersistentVariable<DateTime> kAllCleanDate("Diary", "Diary_86_AllClean_Dates");

// The standing entries take their time from the cleaning date, not from a saved date of their own:
// a cabin cleaned on the 20th puts them on the 13th and the 19th.
DateTime UnlockTime(const InventoryItemBase& entry) {
  if (entry.Id() == kWeekBeforeEntry) return kAllCleanDate.Value().AddDays(-7);
  if (entry.Id() == kDayBeforeEntry) return kAllCleanDate.Value().AddDays(-1);
  return DiaryBook::DateOf(entry).Value();
}

}  // namespace

REGISTER_TYPE(DiaryEntriesController);

void DiaryEntriesController::Describe(Type<DiaryEntriesController>& type) {
  using Self = DiaryEntriesController;
  type.Field("totalDiaryEntries", &Self::totalDiaryEntries);
  type.Field("totalReleasedDiaries", &Self::totalReleasedDiaries);
  type.Field("totalHotelDiaryEntries", &Self::totalHotelDiaryEntries);
  type.Field("totalReleasedPremiumDiaries", &Self::totalReleasedPremiumDiaries);
  type.Field("popupDetail", &Self::popupDetail);
  // The two standing entries are listed from the start.
  type.Check([](const Self&, Checker& check) {
    DeclareGift(check, eInventoryType::Diary, kWeekBeforeEntry);
    DeclareGift(check, eInventoryType::Diary, kDayBeforeEntry);
  });
}

DateTime DiaryEntriesController::diaryDate() { return kAllCleanDate.Value(); }

void DiaryEntriesController::SetDiaryDate(DateTime value) { kAllCleanDate.SetValue(value); }

void DiaryEntriesController::OnWake() {
  // The minimum date means that none was stored. It is filled once, so the standing entries keep
  // their dates on later visits.
  if (diaryDate() == DateTime::Min()) SetDiaryDate(NTimeManager::CurrentTime());
  scrollView = GetNode().Get<RecyclingList>();
}

void DiaryEntriesController::OnEnable() {
  ListEntries();
  const int count = static_cast<int>(unlockedEntries.size());
  Log::Info("Ordered Items Count; {}", count);
  scrollView->SetUp(count);
  totalDiaryEntries->SetText(fmt::format("{} / {}", count, totalReleasedDiaries));
  // Counted over the listed rows, so the standing entries are tested too.
  const auto inHotel = std::ranges::count_if(unlockedEntries, CountsForTheHotel, &DiaryEntryData::id);
  totalHotelDiaryEntries->SetText(fmt::format("{} / {}", inHotel, totalReleasedPremiumDiaries));
}

void DiaryEntriesController::ListEntries() {
  auto entries = DiaryBook::Unlocked();
  // Find gives null for an entry that is not in the catalogue; the loop below drops it.
  entries.insert(entries.begin(), {DiaryBook::Find(kDayBeforeEntry), DiaryBook::Find(kWeekBeforeEntry)});
  unlockedEntries.clear();
  for (const InventoryItemBase* entry : entries)
    if (entry)
      unlockedEntries.push_back({UnlockTime(*entry), entry->Sprite(), entry->Id(), entry->ObjectName()});
  // Stable, so entries unlocked at the same moment keep the order they were listed in.
  std::ranges::stable_sort(unlockedEntries, std::greater(), &DiaryEntryData::unlockTime);
}

void DiaryEntriesController::ShowEntryDetail(const DiaryEntryData& entry) {
  Log::Info("Show: {}", entry.name);
  popupDetail->Show(entry);
}
