#pragma once

#include "engine/core/component.h"
#include "game/diary/diary_entry_data.h"

class CanvasGroup;
class Image;
class TextView;

// The full view of one entry, laid over the diary's list.
class DiaryPopupDetail : public Component {
 public:
  static void Describe(Type<DiaryPopupDetail>& type);

  void Show(const DiaryEntryData& shown);
  void Hide();
  // Shares the middle of the screen, where its card lies.
  void ShareMedia();

  void OnWake() override;

 private:
  Handle<CanvasGroup> canvasGroup;
  Handle<Image> entryImage;
  Handle<TextView> description;
  Handle<TextView> date;
  DiaryEntryData entry;
};
