#include "services/ads/stand_in_page.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "services/popups/popup_navigation_controller.h"

void StandInPage::Describe(Type<StandInPage>& type) {
  type.Field("page", &StandInPage::page).Operation("Close", &StandInPage::Close);
}

// The game is let go at once, before it hears the outcome and perhaps sets a time scale of its own.
void StandInPage::Close() {
  TellClosed();
  LetGameGo();
}

void StandInPage::OnAfterUpdate() {
  if (suspended && Input::WasPressed(Key::Escape)) Close();
  page->SetActive(IsOpen());
  if (!IsOpen()) return LetGameGo();
  SuspendGame();
  Refresh();
}

void StandInPage::SuspendGame() {
  if (suspended) return;
  suspended = {FrameTime::Scale(), PopupNavigationController::AllowBackButton()};
  FrameTime::SetScale(0);
  PopupNavigationController::SetAllowBackButton(false);
}

void StandInPage::LetGameGo() {
  if (!suspended) return;
  FrameTime::SetScale(suspended->timeScale);
  PopupNavigationController::SetAllowBackButton(suspended->allowBack);
  suspended.reset();
}
