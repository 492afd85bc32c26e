/*
 * Reads the shells from one save variable, writes them into counters and animates a counter
 * between two numbers. A counter's text is the only record of what it shows: Shown parses it back,
 * and CatchUp starts from there.
 */
#include "game/hud/shell_count_up.h"

#include "engine/core/frame_time.h"
#include "engine/text/text_view.h"
#include "framework/save/save_manager.h"
#include "platform/number_text.h"

namespace ShellCountUp {

VariableBase& Variable() {
  VariableBase* shells = SaveManager::GetPersistentVariableBase("Currency", "Currency_0_Shells");
  if (!shells) throw std::logic_error("the save defines no shells");
  return *shells;
}

int Shells() { return Variable().GetValue<int>(); }

void Show(TextView& counter, int count) { counter.SetText(NumberText::Format(count, "###,##0")); }

std::optional<int> Shown(const TextView& counter) {
  std::string digits = counter.Text();
  // Undoes the grouping that Show adds: "1,204" becomes "1204" and parses as 1204.
  std::erase(digits, ',');
  return NumberText::ParseInt(digits);
}

Routine Count(Handle<TextView> counter, int from, int to, float wait, float seconds) {
  if (wait > 0) co_await Seconds(wait);
  for (float elapsed = 0; elapsed < seconds; elapsed += FrameTime::Delta()) {
    // Halfway from 10 to 21 gives 15.5, shown as 15, since the cast drops the fraction.
    Show(*counter, static_cast<int>(std::lerp(from, to, elapsed / seconds)));
    co_await NextFrame();
  }
  Show(*counter, Shells());
}

Routine CatchUp(Handle<TextView> counter) {
  const int shells = Shells();
  if (const std::optional<int> shown = Shown(*counter))
    co_await Count(counter, *shown, shells, shells > *shown ? kWaitForIcons : 0);
  else
    Show(*counter, shells);
}

}  // namespace ShellCountUp
