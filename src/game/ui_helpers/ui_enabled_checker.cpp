/*
 * Keeps one flag shared by all checkers: enabling one sets it, disabling one clears it, and the
 * static query just reads it.
 */
#include "game/ui_helpers/ui_enabled_checker.h"

#include "engine/data/describe.h"
#include "platform/run_state.h"

namespace {
struct CheckedDialog {
  bool open = false;
};
}  // namespace

REGISTER_TYPE(UIEnabledChecker);

bool UIEnabledChecker::IsDialogEnabled() { return RunState<CheckedDialog>().open; }
void UIEnabledChecker::OnEnable() { RunState<CheckedDialog>().open = true; }
void UIEnabledChecker::OnDisable() { RunState<CheckedDialog>().open = false; }
