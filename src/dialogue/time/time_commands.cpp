/*
 * Answers scripts' questions about the game's clock, taking the present from NTimeManager rather
 * than from the machine. The two conditions compare it with a period or with a date plus a span.
 * The two commands write a number into a variable and then continue, even when they had nothing to
 * write to, so that the block does not stall.
 */
#include "dialogue/time/time_commands.h"

#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "framework/time/time_configuration.h"

REGISTER_TYPE(CheckDayPeriodCommand);
REGISTER_TYPE(CheckHowMuchTimeHasPassedSinceDate);
REGISTER_TYPE(GetDiffInHoursForEndOfDay);
REGISTER_TYPE(GetDiffInMinutesForNextHours);

void CheckDayPeriodCommand::Describe(Type<CheckDayPeriodCommand>& type) {
  type.Field("period", &CheckDayPeriodCommand::period).Shorthand("period");
}

std::string CheckDayPeriodCommand::GetSummary() const {
  return HasNeededProperties() ? " is " + EnumName(period) : "no period assigned";
}

bool CheckDayPeriodCommand::EvaluateCondition() {
  return NTimeManager::Config().PeriodAt(NTimeManager::CurrentTime()) == period;
}

void CheckHowMuchTimeHasPassedSinceDate::Describe(Type<CheckHowMuchTimeHasPassedSinceDate>& type) {
  using Self = CheckHowMuchTimeHasPassedSinceDate;
  type.Field("number", &Self::number).Field("typeOfSpan", &Self::typeOfSpan);
  type.Field("sourceVariable", &Self::sourceVariable);
}

bool CheckHowMuchTimeHasPassedSinceDate::EvaluateCondition() {
  // The comparison is strict. With 30 minutes from 10:00:00, the answer is still false at exactly
  // 10:30:00.
  return NTimeManager::CurrentTime() > EndOfSpan();
}

DateTime CheckHowMuchTimeHasPassedSinceDate::EndOfSpan() const {
  // The variable must be set by now, which HasNeededProperties asks for.
  const DateTime start = sourceVariable->Value();
  switch (typeOfSpan) {
    case Span::seconds:
      return start.AddSeconds(number);
    case Span::minutes:
      return start.AddMinutes(number);
    case Span::hours:
      return start.AddHours(number);
    case Span::days:
      return start.AddDays(number);
    case Span::month:
      return start.AddMonths(number);
  }
  return start;
}

void GetDiffInHoursForEndOfDay::Describe(Type<GetDiffInHoursForEndOfDay>& type) {
  type.Field("diffInHours", &GetDiffInHoursForEndOfDay::diffInHours).Shorthand("diffInHours");
}

void GetDiffInHoursForEndOfDay::OnEnter() {
  // The fraction is dropped: at 14:45 the variable gets 14.
  if (diffInHours) diffInHours->SetValue((NTimeManager::CurrentTime() - NTimeManager::Today()).Hours());
  Continue();
}

void GetDiffInMinutesForNextHours::Describe(Type<GetDiffInMinutesForNextHours>& type) {
  type.Field("hours", &GetDiffInMinutesForNextHours::hours);
  type.Field("diffInMinutes", &GetDiffInMinutesForNextHours::diffInMinutes);
}

void GetDiffInMinutesForNextHours::OnEnter() {
  // With hours at zero or below, the variable keeps its old value.
  if (hours > 0 && diffInMinutes)
    diffInMinutes->SetValue(hours * 60 - NTimeManager::CurrentTime().Minute() - 1);
  Continue();
}
