/*
 * Shows the diary's rows as posts inside a recycling list. When an item is about to appear, it
 * turns its index into one or two row positions, and ShowRow copies each row from the controller
 * above into a post or hides the post. SetEntry draws that copy and also keeps the text key and
 * the controller, which sharing and opening the detail rely on later.
 */
#include "game/diary/diary_entry.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "game/diary/diary_book.h"
#include "game/diary/diary_entries_controller.h"
#include "game/diary/extensions.h"
#include "game/diary/group_showing.h"
#include "game/hud/menu_controller.h"
#include "platform/log.h"
#include "services/localisation/localisation.h"

namespace {

// Found by walking up the tree, so a post must sit below the controller.
DiaryEntriesController* ControllerAbove(const Component& component) {
  return component.GetNode().GetInParents<DiaryEntriesController>();
}

// Hides the post when the list has no such row.
void ShowRow(DiaryEntry& post, size_t position) {
  const auto& rows = ControllerAbove(post)->unlockedEntries;
  if (position >= rows.size()) return post.Hide();
  // A copy, so the post keeps its row even when the controller rebuilds the vector.
  post.data = rows[position];
  post.SetEntry();
}

}  // namespace

void DiaryEntry::Describe(Type<DiaryEntry>& type) {
  type.Field("entryImage", &DiaryEntry::entryImage).Field("description", &DiaryEntry::description);
  type.Field("dateText", &DiaryEntry::dateText).Field("canvasGroup", &DiaryEntry::canvasGroup);
  type.Operation("ShareDiary", &DiaryEntry::ShareDiary)
      .Operation("ShowEntryDetail", &DiaryEntry::ShowEntryDetail);
}

void DiaryEntry::SetEntry() {
  // Without data the post is left as it was, shown or hidden.
  if (!data) return;
  localizationstring = DiaryBook::TextKey(data->id);
  entryImage->SetSprite(data->sprite);
  description->SetText(Localisation::Text(localizationstring));
  dateText->SetText(Extensions::GetDateByLanguageFormat(data->unlockTime));
  entriesController = ControllerAbove(*this);
  // Needed on each fill, since a recycled post may have been hidden for an earlier index.
  SetShown(*canvasGroup, true);
}

// Only the canvas group changes; the data stays until the next row replaces it.
void DiaryEntry::Hide() { SetShown(*canvasGroup, false); }

void DiaryEntry::ShareDiary() {
  MenuController::instance()->ShareScreenshot(entryImage->GetSprite(), localizationstring);
}

void DiaryEntry::ShowEntryDetail() {
  Log::Info("Click");
  if (data) entriesController->ShowEntryDetail(*data);
}

// An item of the list that holds one post.
class DiaryEntrySingle : public Component, public RecycledItem {
 public:
  static void Describe(Type<DiaryEntrySingle>& type) {
    type.Field("diaryEntryData", &DiaryEntrySingle::diaryEntryData);
  }

  void OnWillAppear(RecyclingList&, int index) override { ShowRow(*diaryEntryData, index); }

 private:
  Handle<DiaryEntry> diaryEntryData;
};

// An item that holds two posts side by side.
class DiaryEntrySlot : public Component, public RecycledItem {
 public:
  static void Describe(Type<DiaryEntrySlot>& type) {
    type.Field("leftEntry", &DiaryEntrySlot::leftEntry).Field("rightEntry", &DiaryEntrySlot::rightEntry);
  }

  void OnWillAppear(RecyclingList&, int index) override {
    // Item 3 shows rows 6 and 7. With an odd number of rows, the last one stands on the left and
    // the right post is hidden.
    ShowRow(*leftEntry, 2 * index);
    ShowRow(*rightEntry, 2 * index + 1);
  }

 private:
  Handle<DiaryEntry> leftEntry;
  Handle<DiaryEntry> rightEntry;
};

REGISTER_TYPE(DiaryEntry);
REGISTER_TYPE(DiaryEntrySingle);
REGISTER_TYPE(DiaryEntrySlot);
