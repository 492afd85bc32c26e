#pragma once

#include "engine/core/component.h"
#include "platform/date_time.h"

class Label;

// Stands in for a phone's date and time pickers: a box with a plus and a minus for each part of the value.
class DateTimePicker : public Component {
 public:
  using Picked = Callback<void(DateTime)>;

  static void Describe(Type<DateTimePicker>& type);

  // The box covers `host`, and goes when that is hidden. Cancelling calls nothing.
  static void PickDate(Node& host, DateTime start, Picked picked);
  static void PickTime(Node& host, int hour, int minute, Picked picked);

  void StepYears(int count) { Show(value.AddYears(count)); }
  void StepMonths(int count) { Show(value.AddMonths(count)); }
  void StepDays(int count) { Show(value.AddDays(count)); }
  void StepHours(int count) { Show(value.AddHours(count)); }
  void StepMinutes(int count) { Show(value.AddMinutes(count)); }
  void JumpToNow();
  void Accept();
  void Cancel();

  void OnDisable() override { Cancel(); }

 private:
  static void Open(const char* path, Node& host, DateTime start, Picked picked);
  void Show(DateTime moment);

  // Each part is shown by the date pattern at the same position.
  std::vector<Handle<Label>> parts;
  std::vector<std::string> patterns;
  DateTime value;
  Picked onPicked;
};
