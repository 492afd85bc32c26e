/*
 * Writes the player's shells into its text at once when enabled and again on the first frame. From
 * then until it is disabled, a change of the shell variable starts a ShellCountUp routine that
 * moves the text to the new count.
 */
#include "game/hud/currency_counter.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "framework/save/variable_base.h"
#include "game/hud/shell_count_up.h"

REGISTER_TYPE(CurrencyCounter);

void CurrencyCounter::Describe(Type<CurrencyCounter>& type) {
  type.Field("currencyText", &CurrencyCounter::currencyText);
}

void CurrencyCounter::OnEnable() {
  ShellCountUp::Show(*currencyText, ShellCountUp::Shells());
  ShellCountUp::Variable().ChangeVariableEvent.Add(this, &CurrencyCounter::OnShellsChanged);
}

void CurrencyCounter::OnFirstFrame() { ShellCountUp::Show(*currencyText, ShellCountUp::Shells()); }

void CurrencyCounter::OnDisable() { ShellCountUp::Variable().ChangeVariableEvent.RemoveAllOf(this); }

void CurrencyCounter::OnShellsChanged() { Start(ShellCountUp::CatchUp(currencyText)); }
