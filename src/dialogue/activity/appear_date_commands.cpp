// The script commands that read and write the dates between which an activity may appear.

#include "dialogue/activity/activity_command.h"
#include "dialogue/activity/dialog_alerts.h"
#include "engine/data/describe.h"
#include "flowchart/variables/variables.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "platform/clock.h"
#include "platform/log.h"

// What they share: the activity's record, and the variable that gives or takes the date.
class AppearDateCommand : public ActivityCommand {
 public:
  static void Describe(Type<AppearDateCommand>& type) {
    type.Base<ActivityCommand>().Field("sourceVariable", &AppearDateCommand::sourceVariable);
  }

  DateTimeVariable* SourceVariable() const { return sourceVariable.Get(); }

 protected:
  // Called only once the activity's record has been found. `range` holds both dates as they were
  // before the command, so that a setter can pass back the one it does not change.
  virtual void ActOn(const NActivityData& activity, NDateRange range) = 0;

  // Without the variable that a custom date needs, it is now.
  DateTime CustomDate() const { return sourceVariable ? sourceVariable->Value() : Clock::Now(); }
  // Without a variable the date is dropped silently, and the command still continues.
  void Give(DateTime date) const {
    if (sourceVariable) sourceVariable->SetValue(date);
  }

 private:
  void Act() final {
    // The id is looked up among the records, not in the current scene, so the activity need not be
    // spawned. An unknown id leaves everything as it was apart from the warning.
    if (const NActivityData* activity = NActivityDatabase::GetActivityById(activityId))
      ActOn(*activity, activity->ExclusionDependencies().AppearDateRange());
    else
      Log::Warning("{} names the unknown activity {}", TypeName(), activityId);
  }

  Handle<DateTimeVariable> sourceVariable;
};

// Moves the start of the range and keeps its end. It can also put up the activity's badge and, for
// NeverAgain, takes the activity out of its scene's priority list.
class SetActivityStartAppearDate : public AppearDateCommand {
 public:
  // The names are listed again in DESCRIBE_ENUM below. A new mode has to be added there and in
  // StartDate, which would otherwise treat it as now.
  enum class AppearMode { Always, Custom, NeverAgain };

  static void Describe(Type<SetActivityStartAppearDate>& type);

  AppearMode Mode() const { return mode; }
  bool ShowAlertDialog() const { return showAlertDialog; }
  void SetShowAlertDialog(bool value) { showAlertDialog = value; }

  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Set Activity Start Appear Date", "Sets the activity start appear date"};
  }

 private:
  void ActOn(const NActivityData& activity, NDateRange range) override {
    // Only the start is replaced. If the range ends on 10 May, NeverAgain makes it run from
    // DateTime::Max() to 10 May, a start that no current time reaches.
    activity.ExclusionDependencies().SetAppearDateRange({StartDate(), range.EndDate()});
    // The badge is stored under the id in decimal, hence the conversion. MakePermanent also ends a
    // snooze that the player had running on it.
    if (showAlertDialog) DialogAlerts::MakePermanent(std::to_string(activityId));
    if (mode == AppearMode::NeverAgain)
      activity.Scene()->RuntimeData().RemovePriorityActivities({activityId});
  }

  // Always gives the earliest date there is, so the start holds nothing back. Custom with a
  // variable that holds 1 June gives 1 June.
  DateTime StartDate() const {
    if (mode == AppearMode::Always) return DateTime::Min();
    if (mode == AppearMode::NeverAgain) return DateTime::Max();
    return mode == AppearMode::Custom ? CustomDate() : Clock::Now();
  }

  AppearMode mode = AppearMode::Always;
  bool showAlertDialog = true;
};
DESCRIBE_ENUM(SetActivityStartAppearDate::AppearMode, Always, Custom, NeverAgain);

void SetActivityStartAppearDate::Describe(Type<SetActivityStartAppearDate>& type) {
  type.Base<AppearDateCommand>().Field("mode", &SetActivityStartAppearDate::mode);
  type.Field("showAlertDialog", &SetActivityStartAppearDate::showAlertDialog);
}

// The counterpart for the other end of the range: it keeps the start, and touches neither the
// badge nor the priority list.
class SetActivityEndAppearDate : public AppearDateCommand {
 public:
  enum class AppearMode { Always, Custom };

  static void Describe(Type<SetActivityEndAppearDate>& type);

  AppearMode Mode() const { return mode; }
  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Set Activity End Appear Date", "Sets the activity end appear date"};
  }

 private:
  void ActOn(const NActivityData& activity, NDateRange range) override {
    activity.ExclusionDependencies().SetAppearDateRange({range.StartDate(), EndDate()});
  }

  // Here Always is the latest date, not the earliest as in StartDate, because an open end lies in
  // the far future.
  DateTime EndDate() const {
    if (mode == AppearMode::Always) return DateTime::Max();
    return mode == AppearMode::Custom ? CustomDate() : Clock::Now();
  }

  AppearMode mode = AppearMode::Always;
};
DESCRIBE_ENUM(SetActivityEndAppearDate::AppearMode, Always, Custom);

void SetActivityEndAppearDate::Describe(Type<SetActivityEndAppearDate>& type) {
  type.Base<AppearDateCommand>().Field("mode", &SetActivityEndAppearDate::mode);
}

// Copies the date into the variable and changes nothing on the activity. It adds no field, so it
// needs no Describe beyond the inherited one.
class GetActivityStartAppearDate : public AppearDateCommand {
 public:
  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Get Activity Start Appear Date", "Gets the activity start appear date"};
  }

 private:
  void ActOn(const NActivityData&, NDateRange range) override { Give(range.StartDate()); }
};

class GetActivityEndAppearDate : public AppearDateCommand {
 public:
  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Get Activity End Appear Date", "Gets the activity end appear date"};
  }

 private:
  void ActOn(const NActivityData&, NDateRange range) override { Give(range.EndDate()); }
};

// Takes a list of ids, so it derives from Command directly: ActivityCommand holds just one.
class ResetAppearDate : public Command {
 public:
  static void Describe(Type<ResetAppearDate>& type) {
    type.Field("activityId", &ResetAppearDate::activityId).Names("activity id").Shorthand("activityId");
  }

  const std::vector<int>& ActivityId() const { return activityId; }

  void OnEnter() override {
    // The ids go on without a look at the database, so an unknown one gets no warning from this
    // command. An empty list does nothing.
    for (const int id : activityId) NActivitiesAppearDates::RemoveSetDate(id, true);
    Continue();
  }

  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Reset Appear Date", "Remove Set Appear Date on the activity"};
  }

 private:
  std::vector<int> activityId;
};

// AppearDateCommand is not registered, as it is abstract and no object of it can be made.
REGISTER_TYPE(SetActivityStartAppearDate);
REGISTER_TYPE(SetActivityEndAppearDate);
REGISTER_TYPE(GetActivityStartAppearDate);
REGISTER_TYPE(GetActivityEndAppearDate);
REGISTER_TYPE(ResetAppearDate);
