#pragma once

#include "game/diary/reveal_modal.h"

class Image;

namespace Quenlow::CentrilizedManager {

// The reveal of a new diary entry: its picture, date and words.
class DiaryRUZModal : public RevealModal {
 public:
  static void Describe(Type<DiaryRUZModal>& type);

  void SetDiaryID(int value);
  void ShareDiary();

 private:
  void OnRevealEnded() override;

  Handle<Image> diaryPicture;
  Handle<TextView> diaryDate;
  Handle<TextView> diaryDescription;
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::DiaryRUZModal;
