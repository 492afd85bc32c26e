/*
 * Writes the game's current time and its offset into two texts at each fixed step, and passes an
 * offset typed in hours to NTimeManager. The offset is kept there and not here, so the display
 * picks up a change at the next step. The toggle shows or hides just one of the texts.
 */
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/time/n_time_manager.h"
#include "platform/log.h"
#include "platform/number_text.h"

// Shows the game's clock with its offset, and lets a tester set that offset in hours.
class TimeDebug : public Component {
 public:
  static void Describe(Type<TimeDebug>& type) {
    type.Field("DateTimeUI", &TimeDebug::DateTimeUI).Field("DateTime", &TimeDebug::DateTime);
    type.Field("OverwritenHours", &TimeDebug::OverwritenHours).Field("checkTimer", &TimeDebug::checkTimer);
    type.Operation("OverwriteHours", &TimeDebug::OverwriteHours)
        .Operation("ShowTimer", &TimeDebug::ShowTimer);
  }

  void OverwriteHours() {
    Log::Info("{}", OverwritenHours->Text());
    const std::optional<int> hours = NumberText::ParseInt(OverwritenHours->Text());
    // Text that is no whole number leaves the offset as it was.
    if (!hours) return;
    Log::Info("{}", *hours);
    NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(*hours));
  }

  void ShowTimer(bool show) { DateTimeUI->TextNode().SetActive(show); }

  void OnEnable() override {
    if (!checkTimer) return;
    // OnEnable can run many times, and without this each run would add another handler. The toggle
    // is matched to the text's real state before the handler is added, so that step cannot call
    // ShowTimer.
    checkTimer->onValueChanged.RemoveAllOf(this);
    checkTimer->SetOn(DateTimeUI->TextNode().IsActive());
    checkTimer->onValueChanged.Add(this, &TimeDebug::ShowTimer);
  }

  void OnFixedStep() override {
    const TimeSpan offset = NTimeManager::OverwrittenTime();
    const std::string text =
        fmt::format("{} ({}{})", NTimeManager::CurrentTime().ToString("yyyy/MM/dd HH:mm:ss"),
                    offset.Hours() >= 1 ? "+" : "", offset.ToString());
    // Either text may be left unset.
    if (DateTimeUI) DateTimeUI->SetText(text);
    if (DateTime) DateTime->SetText(text);
  }

 private:
  Handle<TextView> DateTimeUI;
  Handle<TextView> DateTime;
  Handle<TextField> OverwritenHours;
  Handle<Toggle> checkTimer;
};

REGISTER_TYPE(TimeDebug);
