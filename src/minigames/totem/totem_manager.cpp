/*
 * Runs the puzzle in rounds. Each round clears the evaluator, waits, scrambles the columns and
 * only then draws a new solution. When the evaluator reports a correct answer, the columns are
 * blocked and the next round is set up with a longer wait; its scramble unblocks them.
 */
#include "minigames/totem/totem_manager.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/data/resources.h"
#include "game/hud/menu_controller.h"
#include "minigames/island/island_view.h"
#include "minigames/totem/evaluator.h"
#include "minigames/totem/rotate_cylinder.h"
#include "platform/random.h"
#include "services/hub/interface_sound.h"

REGISTER_TYPE(TotemManager);

void TotemManager::Describe(Type<TotemManager>& type) {
  using Self = TotemManager;
  type.Field("rotateCylinder", &Self::rotateCylinder).Field("evaluator", &Self::evaluator);
  type.Field("evaluateButton", &Self::evaluateButton).Field("fakeCanvas", &Self::fakeCanvas);
  type.Field("clues", &Self::clues).Field("onSolved", &Self::onSolved);
}

void TotemManager::OnFirstFrame() {
  IslandView::AllowDragging(false);
  SetGame(2);
}

void TotemManager::OnDestroy() {
  // The button hangs under the HUD's parent and not under this node, so it has to be removed
  // separately.
  if (buttonGO) buttonGO->Destroy();
}

void TotemManager::SetGame(float delay) {
  ClearData();
  Start(RandomizeColumns(delay));
  PlaceButton();
}

void TotemManager::PlaceButton() {
  // The HUD's parent is MainCanvas/MainMenu.
  if (!buttonGO) buttonGO = Instantiate(*evaluateButton, MenuController::instance()->GetNode().Parent());
  fakeCanvas->SetActive(false);
}

void TotemManager::ClearData() { evaluator->ClearData(); }

Routine TotemManager::RandomizeColumns(float delay) {
  co_await RealSeconds(delay);
  for (const Handle<RotateCylinder>& column : rotateCylinder) column->RandomizeColumns();
  // The columns are already marked as rotating here, so the evaluator counts no face for the new
  // solution until its column has come to rest.
  SetSolution();
}

void TotemManager::SetSolution() {
  // The range starts at 1 to leave out None, which stands for no solution.
  solution = static_cast<TotemFace>(Random::Range(1, 5));
  evaluator->SetSolution(solution);
  if (!clues) return;
  for (Node* clue : clues->Children()) clue->SetActive(clue->Name() == EnumName(solution));
}

void TotemManager::SetCorrectAnswer() {
  // The wait before the next scramble would otherwise let the player go on turning the solved
  // columns.
  BlockRotation();
  PlayInterfaceSound("PICK_CHIME");
  onSolved.Raise();
  StartAgain();
}

void TotemManager::BlockRotation() {
  for (const Handle<RotateCylinder>& column : rotateCylinder) column->Block();
}
