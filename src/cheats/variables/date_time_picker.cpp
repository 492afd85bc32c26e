/*
 * Puts a picker box over a host node and hands the chosen moment to a callback. Both entry points
 * go through Open, which builds the box from a template, and each step then passes through Show,
 * which replaces the value and rewrites the labels.
 */
#include "cheats/variables/date_time_picker.h"

#include <utility>

#include "engine/data/describe.h"
#include "engine/data/resources.h"
#include "engine/ui/label.h"
#include "framework/time/n_time_manager.h"

REGISTER_TYPE(DateTimePicker);

void DateTimePicker::Describe(Type<DateTimePicker>& type) {
  using Self = DateTimePicker;
  type.Field("parts", &Self::parts).Field("patterns", &Self::patterns);
  type.Operation("StepYears", &Self::StepYears).Operation("StepMonths", &Self::StepMonths);
  type.Operation("StepDays", &Self::StepDays).Operation("StepHours", &Self::StepHours);
  type.Operation("StepMinutes", &Self::StepMinutes).Operation("JumpToNow", &Self::JumpToNow);
  type.Operation("Accept", &Self::Accept).Operation("Cancel", &Self::Cancel);
}

void DateTimePicker::PickDate(Node& host, DateTime start, Picked picked) {
  Open("Cheats/DatePicker", host, start, std::move(picked));
}

// A start of 23:30 stepped on by one hour becomes 00:30 on the next day, so the receiver should
// use only the time of day.
void DateTimePicker::PickTime(Node& host, int hour, int minute, Picked picked) {
  // Any day will do that has others on both sides, so that the hours wrap round.
  Open("Cheats/TimePicker", host, DateTime::UnixEpoch() + TimeSpan(hour, minute, 0), std::move(picked));
}

void DateTimePicker::Open(const char* path, Node& host, DateTime start, Picked picked) {
  DateTimePicker& picker = Instantiate(*Template<DateTimePicker>(path), &host);
  picker.onPicked = std::move(picked);
  picker.Show(start);
}

void DateTimePicker::Show(DateTime moment) {
  value = moment;
  // A part without a pattern makes at() throw.
  for (size_t index = 0; index < parts.size(); ++index)
    parts[index]->SetText(value.ToString(patterns.at(index)));
}

void DateTimePicker::JumpToNow() { Show(NTimeManager::CurrentTime()); }

void DateTimePicker::Accept() {
  // Runs before the node is destroyed, since the callback and the value live in this component.
  onPicked(value);
  Cancel();
}

void DateTimePicker::Cancel() { GetNode().Destroy(); }
