#pragma once

// The commands that let scripts read the game's clock.

#include "engine/data/enum_info.h"
#include "flowchart/commands/condition.h"
#include "flowchart/variables/variables.h"
#include "framework/time/day_periods.h"

// True during one period of the day.
class CheckDayPeriodCommand : public Condition {
 public:
  static void Describe(Type<CheckDayPeriodCommand>& type);

  CommandInfo Info() const override { return {"Quenlow/Zuki", "If Day Period", "Checks day period"}; }
  std::string GetSummary() const override;
  Color GetButtonColor() const override { return Color::FromBytes(253, 253, 0); }

 protected:
  bool HasNeededProperties() const override { return period != eDayPeriods::none; }
  bool EvaluateCondition() override;

 private:
  eDayPeriods period = eDayPeriods::none;
};

// True once more than a span of time has gone by since a variable's date.
class CheckHowMuchTimeHasPassedSinceDate : public Condition {
 public:
  enum class Span { seconds, minutes, hours, days, month };
  static void Describe(Type<CheckHowMuchTimeHasPassedSinceDate>& type);

  const Handle<DateTimeVariable>& SourceVariable() const { return sourceVariable; }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "If this much has passed from date",
            "Checks if asked time has passed from date given"};
  }
  std::string GetSummary() const override {
    return HasNeededProperties() ? "Everything assigned " : "Unassigned";
  }
  Color GetButtonColor() const override { return Color::FromBytes(253, 253, 0); }

 protected:
  bool HasNeededProperties() const override { return number != 0 && sourceVariable; }
  bool EvaluateCondition() override;

 private:
  DateTime EndOfSpan() const;

  int number = 0;
  Span typeOfSpan = Span::seconds;
  Handle<DateTimeVariable> sourceVariable;
};
DESCRIBE_ENUM(CheckHowMuchTimeHasPassedSinceDate::Span, seconds, minutes, hours, days, month);

// Despite its name, gives the whole hours since the day began.
class GetDiffInHoursForEndOfDay : public Command {
 public:
  static void Describe(Type<GetDiffInHoursForEndOfDay>& type);

  void OnEnter() override;
  CommandInfo Info() const override {
    return {
        "Quenlow/Zuki", "Get Diff in hours",
        "Calculates difference of two time spans A and B, substracting B to A and then returns it in hours"};
  }

 private:
  Handle<IntegerVariable> diffInHours;
};

// Gives the minutes left before a coming full hour, without the minute that is running.
class GetDiffInMinutesForNextHours : public Command {
 public:
  static void Describe(Type<GetDiffInMinutesForNextHours>& type);

  void OnEnter() override;
  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Get Diff in minutes",
            "The difference in minutes between the current time and the current time plus the hours"};
  }

 private:
  int hours = 0;
  Handle<IntegerVariable> diffInMinutes;
};
