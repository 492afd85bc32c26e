/*
 * Fills the reveal of a diary entry and reports its end. SetDiaryID starts the reveal and draws
 * the entry; when the base class ends it, OnRevealEnded releases the camera and tells the game
 * manager.
 */
#include "game/diary/diary_ruz_modal.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "game/diary/camera_release.h"
#include "game/diary/diary_book.h"
#include "game/diary/extensions.h"
#include "game/hud/menu_controller.h"
#include "game/manager/zukis_game_manager.h"
#include "platform/log.h"
#include "services/localisation/localisation.h"

namespace Quenlow::CentrilizedManager {

REGISTER_TYPE(DiaryRUZModal);

void DiaryRUZModal::Describe(Type<DiaryRUZModal>& type) {
  type.Base<RevealModal>().Field("diaryPicture", &DiaryRUZModal::diaryPicture);
  type.Field("diaryDate", &DiaryRUZModal::diaryDate)
      .Field("diaryDescription", &DiaryRUZModal::diaryDescription);
  type.Operation("ShareDiary", &DiaryRUZModal::ShareDiary);
}

void DiaryRUZModal::SetDiaryID(int value) {
  // Comes before the lookup, so even an id with no entry counts as a reveal, and closing it still
  // reports the end.
  Begin();
  Log::Info("Int value: {}", value);
  const InventoryItemBase* entry = DiaryBook::Find(value);
  if (!entry) return;
  localizationstring = DiaryBook::TextKey(value);
  diaryPicture->SetSprite(entry->Sprite());
  // The entry's date must be saved before this call, or the minimum date is shown.
  diaryDate->SetText(Extensions::GetDateByLanguageFormat(DiaryBook::DateOf(*entry).Value()));
  Title()->SetText(Localisation::Text("New_Post"));
  diaryDescription->SetText(Localisation::Text(localizationstring));
}

void DiaryRUZModal::ShareDiary() {
  MenuController::instance()->ShareScreenshot(diaryPicture->GetSprite(), localizationstring);
}

void DiaryRUZModal::OnRevealEnded() {
  ReleaseCamera();
  ZukisGameManager::MomentRUZEnded();
}

}  // namespace Quenlow::CentrilizedManager
