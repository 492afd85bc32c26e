/*
 * Shows one diary entry over the list and shares it as a screenshot, hiding through its canvas
 * group so the node stays active.
 */
#include "game/diary/diary_popup_detail.h"

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "game/diary/group_showing.h"
#include "services/hub/vesk.h"
#include "services/sharing/share_manager.h"

REGISTER_TYPE(DiaryPopupDetail);

void DiaryPopupDetail::Describe(Type<DiaryPopupDetail>& type) {
  using Self = DiaryPopupDetail;
  type.Field("entryImage", &Self::entryImage)
      .Field("description", &Self::description)
      .Field("date", &Self::date);
  type.Operation("Hide", &Self::Hide).Operation("ShareMedia", &Self::ShareMedia);
}

// Show and Hide both use this group, so neither may run before it is found.
void DiaryPopupDetail::OnWake() { canvasGroup = GetNode().Get<CanvasGroup>(); }

void DiaryPopupDetail::Show(const DiaryEntryData& shown) {
  entry = shown;
  entryImage->SetSprite(entry.sprite);
  description->SetText(entry.name);
  const DateTime day = entry.unlockTime;
  // Month first and without padding, whatever the language: 5 March starts with 3/5.
  date->SetText(fmt::format("{}/{}/{}", day.Month(), day.Day(), day.Year()));
  SetShown(*canvasGroup, true);
}

void DiaryPopupDetail::Hide() { SetShown(*canvasGroup, false); }

void DiaryPopupDetail::ShareMedia() { Vesk::Share()->TakeRectTransformScreenshoot(); }
