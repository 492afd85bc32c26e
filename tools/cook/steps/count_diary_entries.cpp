#include "cook/items.h"
#include "cook/sources.h"
#include "game/diary/hotel_entries.h"

namespace {

void FillInTotals(SourceValue& value, int all, int inHotel) {
  if (value.key != "DiaryEntriesController") {
    for (SourceValue& part : value.items) FillInTotals(part, all, inHotel);
    return;
  }
  value.Set("totalReleasedDiaries", SourceValue::From(all, value.origin));
  value.Set("totalReleasedPremiumDiaries", SourceValue::From(inHotel, value.origin));
}

// Tells the diary screen how many entries there are to find, and makes sure that each has its words.
void CountDiaryEntries(Sources& sources) {
  const auto screen = sources.documents.find("Popups/DiaryPopup");
  if (screen == sources.documents.end()) return;
  int all = 0;
  int inHotel = 0;
  for (const ItemSource& item : ItemSources(sources)) {
    if (item.type != eInventoryType::Diary) continue;
    sources.names.Expect(item.file->origin, "text key", "Diary_" + std::to_string(item.id));
    ++all;
    if (CountsForTheHotel(item.id)) ++inHotel;
  }
  FillInTotals(screen->second, all, inHotel);
}
REGISTER_COOK_STEP(CountDiaryEntries);

}  // namespace
