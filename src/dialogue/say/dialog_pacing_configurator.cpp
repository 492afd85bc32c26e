/*
 * Finds the say dialog, its input and its writer on its own node when it wakes.
 */
#include "dialogue/say/dialog_pacing_configurator.h"

#include "engine/core/node.h"

void DialogPacingConfigurator::OnWake() {
  dialog = GetNode().Get<SayDialog>();
  dialogInput = GetNode().Get<DialogInput>();
  writer = GetNode().Get<Writer>();
}
