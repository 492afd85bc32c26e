/*
 * Declares a post that list items reuse: they set its data and call SetEntry, or hide it.
 */
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "game/diary/diary_entry_data.h"

class CanvasGroup;
class DiaryEntriesController;
class Image;
class TextView;

// One post in the diary's list.
class DiaryEntry : public Component {
 public:
  static void Describe(Type<DiaryEntry>& type);

  // Shows `data`, if there is any.
  void SetEntry();
  void Hide();
  void ShareDiary();
  void ShowEntryDetail();

  std::optional<DiaryEntryData> data;

 private:
  Handle<Image> entryImage;
  Handle<TextView> description;
  Handle<TextView> dateText;
  Handle<CanvasGroup> canvasGroup;
  // Found by SetEntry, so it is empty until then.
  Handle<DiaryEntriesController> entriesController;
  // The key of the post's text, not the text itself.
  std::string localizationstring;
};
