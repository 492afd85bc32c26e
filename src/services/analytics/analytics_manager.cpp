/*
 * Sends the game's events to the cloud analytics service and sets up push messages and the remote
 * record. OnWake starts a dependency check that is answered later; only then do messaging,
 * analytics and the database start, each if privacy consent allows. Events sent through SendEvents
 * before that wait in a shared queue and go out once analytics is up. The state lives outside the
 * component, because static methods use it too. Tutorial progress is reported on completion and
 * whenever the app loses focus midway.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "framework/time/main_thread_queue.h"
#include "platform/attribution.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine_analytics.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "services/analytics/remote_record.h"
#include "services/analytics/user_id.h"
#include "services/keys/keys_file.h"
#include "services/privacy/ccpa.h"

namespace Quenlow::CentrilizedManager {
namespace {

// Written by ReportTutorial and read by AppStartEvent to work out the time away.
constexpr std::string_view kLeftAtKey = "ApplicationQuitPause";
constexpr int kSessionTimeoutMinutes = 30;
constexpr float kScrolledToEnd = 2147483648.0f;

// Kept per run and not in the component, so that SendEvents and the other static methods work
// before an instance exists and after a scene change.
struct Shared {
  Handle<AnalyticsManager> instance;
  bool messagingInitialized = false;
  bool analyticsInitialized = false;
  bool databaseInitialized = false;
  bool remoteConfigInitialized = false;
  std::string userId;
  // In the order sent, each with its common parameters already added.
  std::vector<std::pair<std::string, AnalyticsParameters>> FIFOEvents;
  // Empty until a tutorial block is finished, which keeps ReportInterruption silent before that.
  std::optional<AnalyticsManager::TutorialStep> lastFinishedBlock;
  // Doubles as the mark that FTUE is already subscribed to the variable.
  const VariableBase* watchedTutorial = nullptr;
};

Shared& State() { return RunState<Shared>(); }

// Listen and StopListening must both use this path, or the listener would stay.
std::string RemotePath() { return "Users/" + Device::Id(); }

// Two parameters x = 1 and y = 2 give "x=1; y=2; ", with the separator after the last one as well.
std::string Listed(const AnalyticsParameters& parameters) {
  std::string text;
  for (const AnalyticsParameter& parameter : parameters)
    std::visit([&](const auto& value) { text += fmt::format("{}={}; ", parameter.name, value); },
               parameter.value);
  return text;
}

// The returned function owns the operation's text, since the task may finish long after the
// caller's string is gone.
Cloud::TaskDone LogAs(std::string operation) {
  return [operation = std::move(operation)](const Cloud::Task& task) {
    AnalyticsManager::LogTaskCompletion(task, operation);
  };
}

void ReportTutorial(bool complete) {
  // The tutorial can be completed with no block recorded; a default step is reported then.
  const auto step = State().lastFinishedBlock.value_or(AnalyticsManager::TutorialStep());
  Preferences::SetString(kLeftAtKey, Clock::Now().ToString());
  Preferences::SetString("tutorialTracking", "true");
  AnalyticsManager::SendEvents("FTUE",
                               {{"complete", complete ? "true" : "false"}, {"stepTutorial", step.order}});
  Attribution::TrackEvent(
      {AttributionKeys::KeysFile::FTUE_Android, {{"Step", std::to_string(step.order)}, {"Name", step.name}}});
  // Completion sends two attribution events: the step like any other report, and this one for the
  // finished tutorial.
  if (complete) Attribution::TrackEvent({AttributionKeys::KeysFile::Tutorial_Completed_Android});
}

}  // namespace

REGISTER_TYPE(AnalyticsManager);

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
  type.Field("topic", &AnalyticsManager::topic).Field("FinishedTuto", &AnalyticsManager::FinishedTuto);
  type.Operation("SendEvent", &AnalyticsManager::SendEvent)
      .Operation("EventLogin", &AnalyticsManager::EventLogin)
      .Operation("GroupJoin", &AnalyticsManager::GroupJoin)
      .Operation("SetUserProperty", &AnalyticsManager::SetUserProperty)
      .Operation("InitializeRemoteConfig", &AnalyticsManager::InitializeRemoteConfig)
      .Operation("SubscribeNotification", &AnalyticsManager::SubscribeNotification)
      .Operation("UnsubscribeNotification", &AnalyticsManager::UnsubscribeNotification)
      .Operation("ToggleTokenOnInit", &AnalyticsManager::ToggleTokenOnInit)
      .Operation("AppStartEvent", &AnalyticsManager::AppStartEvent);
}

AnalyticsManager* AnalyticsManager::Instance() { return State().instance.Get(); }
// Asked at each call and not stored here, so senders follow the present answer.
bool AnalyticsManager::IsEnabled() { return CCPA::AllowsAnalytics(); }
bool AnalyticsManager::AnalyticsInitialized() { return State().analyticsInitialized; }
bool AnalyticsManager::DatabaseInitialized() { return State().databaseInitialized; }
bool AnalyticsManager::MessagingInitialized() { return State().messagingInitialized; }
bool AnalyticsManager::RemoteConfigInitialized() { return State().remoteConfigInitialized; }
const std::string& AnalyticsManager::UserID() { return State().userId; }

// Without consent the event is dropped, not queued. The time stamp is taken now, so an event that
// waits in the queue still tells when it happened.
void AnalyticsManager::SendEvents(std::string_view eventName, const AnalyticsParameters& parameters) {
  if (!IsEnabled()) return;
  AnalyticsParameters all = {
      {"timeStamp", Clock::Now().ToString()},
      {"Level", std::to_string(SaveManager::GetPersistentVariable<int>("System", "Level"))},
      {"userID", UserID()}};
  all.insert(all.end(), parameters.begin(), parameters.end());
  if (AnalyticsInitialized()) {
    Cloud::Analytics::LogEvent(eventName, all);
    Log::Debug("Analytic: {} Data: {}", eventName, Listed(all));
  } else {
    // The queue builds its own string from the name, because the caller's view may not outlive
    // this call.
    State().FIFOEvents.emplace_back(eventName, std::move(all));
  }
}

void AnalyticsManager::SendEngineAnalitics(std::string_view eventName, const AnalyticsParameters& data) {
  if (IsEnabled()) EngineAnalytics::CustomEvent(eventName, data);
}

void AnalyticsManager::SendEngineAnalitics(std::string_view eventName, glm::vec3 position) {
  // Naming the type AnalyticsParameters selects the overload above, which also checks consent.
  SendEngineAnalitics(eventName,
                      AnalyticsParameters{{"x", position.x}, {"y", position.y}, {"z", position.z}});
}

// Goes straight to the service: unlike SendEvents, it adds no common parameters and does not use
// the queue.
void AnalyticsManager::SendEvent(std::string_view eventName, std::string_view parameterName, float value) {
  if (IsEnabled()) Cloud::Analytics::LogEvent(eventName, {{std::string(parameterName), value}});
}

void AnalyticsManager::EventLogin() {
  if (IsEnabled()) Cloud::Analytics::LogEvent(Cloud::Analytics::kLoginEvent);
}

void AnalyticsManager::GroupJoin(std::string_view groupName) {
  if (!IsEnabled()) return;
  const AnalyticsParameter group(std::string{Cloud::Analytics::kGroupIdParameter}, std::string{groupName});
  Cloud::Analytics::LogEvent(Cloud::Analytics::kJoinGroupEvent, {group});
}

void AnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
  if (IsEnabled()) Cloud::Analytics::SetUserProperty(name, value);
}

void AnalyticsManager::AppStartEvent() {
  const DateTime now = Clock::Now();
  // With no saved date the time away is zero. If the player left at 10:00 and it is now 10:05, 300
  // seconds are sent.
  const DateTime leftAt = Preferences::GetDate(kLeftAtKey).value_or(now);
  SendEvents("appStart", {{"loadingTime", (now - startingAppTime).TotalSeconds()},
                          {"time_since_last_session", (now - leftAt).TotalSeconds()}});
}

void AnalyticsManager::OnWake() {
  InitCloudService();
  State().instance = this;
  // AppStartEvent measures the loading time from this moment, so it must come after OnWake.
  startingAppTime = Clock::Now();
  SendEngineAnalitics("AppStart");
}

void AnalyticsManager::OnDestroy() {
  // The flags tell which listeners were installed; without consent, or after a failed dependency
  // check, neither was.
  if (MessagingInitialized()) Cloud::Messaging::SetMessageListener(nullptr);
  if (DatabaseInitialized()) Cloud::Database::StopListening(RemotePath());
}

void AnalyticsManager::InitCloudService() {
  // The answer is passed through the main thread's queue, so that OnDependenciesChecked, which
  // changes the shared state, runs there whichever thread the service answers on.
  const auto queue = TimeManager::MainThreadQueue::OfThisRun();
  const Callback<void(Cloud::DependencyStatus)> checked(this, &AnalyticsManager::OnDependenciesChecked);
  Cloud::CheckAndFixDependencies([queue, checked](Cloud::DependencyStatus status) {
    queue->Add([checked, status] { checked(status); });
  });
}

void AnalyticsManager::OnDependenciesChecked(Cloud::DependencyStatus status) {
  dependencyStatus = status;
  if (dependencyStatus != Cloud::DependencyStatus::Available) {
    // Nothing is started after this, so the flags stay false and SendEvents goes on queueing.
    Log::Error("The cloud service cannot start: {}", Cloud::NameOf(status));
    return;
  }
  InitializeMessaging();
  InitializeAnalitics();
  InitializeDatabase();
}

void AnalyticsManager::InitializeAnalitics() {
  if (!IsEnabled()) return;
  Shared& state = State();
  // Set before the first SendEvents below, which puts the id into its parameters.
  state.userId = UserIdOf(Device::Id());
  Cloud::Analytics::SetCollectionEnabled(true);
  SetUserProperty(Cloud::Analytics::kSignUpMethodProperty, "Platform");
  Cloud::Analytics::SetUserId(state.userId);
  SetUserProperty("engineAnaliticsUserID", EngineAnalytics::UserId());
  SetUserProperty("userTimeZone", Clock::UtcOffset().ToString());
  SetUserProperty("Language", Device::LanguageCode());
  Cloud::Analytics::SetSessionTimeout(kSessionTimeoutMinutes);
  // Must be set before OnOpenApp is sent, or that event would join the queue instead of being
  // logged.
  state.analyticsInitialized = true;

  VariableBase* finished = SaveManager::FindVariable(FinishedTuto);
  // A tutorial already finished needs no watching. The last test prevents a second subscription
  // when another instance initializes in the same run, which would report the completion twice.
  if (finished && !finished->GetValue<bool>() && !state.watchedTutorial) {
    state.watchedTutorial = finished;
    finished->ChangeVariableEvent.Add(&AnalyticsManager::FTUE);
  }

  SendEvents("OnOpenApp");
  // The queue is emptied as it is taken, so a later initialization cannot send these again. They
  // are logged directly because SendEvents would add the common parameters a second time.
  for (const auto& [name, parameters] : std::exchange(state.FIFOEvents, {}))
    Cloud::Analytics::LogEvent(name, parameters);
}

void AnalyticsManager::InitializeMessaging() {
  if (!IsEnabled()) return;
  // Installed before the topic is subscribed to, so that a message has a listener from the start.
  Cloud::Messaging::SetMessageListener(
      Callback<void(const Cloud::Messaging::Message&)>(this, &AnalyticsManager::OnMessageReceived));
  Cloud::Messaging::SetTokenListener(
      Callback<void(const std::string&)>(this, &AnalyticsManager::OnTokenReceived));
  SubscribeNotification(topic);
  // The answer is only logged; the steps here do not wait for it.
  Cloud::Messaging::RequestPermission(LogAs("Requesting permission to notify"));
  State().messagingInitialized = true;
}

void AnalyticsManager::OnMessageReceived(const Cloud::Messaging::Message& message) {
  const auto log = [](std::string_view label, const std::string& text) {
    // Fields that a message leaves empty are skipped.
    if (!text.empty()) Log::Info("Push message {}: {}", label, text);
  };
  log("title", message.title);
  log("body", message.body);
  log("channel", message.channelId);
  log("from", message.from);
}

void AnalyticsManager::SubscribeNotification(std::string_view topic) {
  Cloud::Messaging::Subscribe(topic, LogAs(fmt::format("Subscribing to {}", topic)));
}

void AnalyticsManager::UnsubscribeNotification(std::string_view topic) {
  Cloud::Messaging::Unsubscribe(topic, LogAs(fmt::format("Unsubscribing from {}", topic)));
}

void AnalyticsManager::ToggleTokenOnInit() {
  Cloud::Messaging::SetRegistersTokenOnInit(!Cloud::Messaging::RegistersTokenOnInit());
}

void AnalyticsManager::InitializeDatabase() {
  if (!IsEnabled()) return;
  Cloud::Database::Listen(RemotePath(), Callback<void(const Cloud::Database::Snapshot&)>(
                                            this, &AnalyticsManager::HandleValueChanged));
  State().databaseInitialized = true;
}

void AnalyticsManager::HandleValueChanged(const Cloud::Database::Snapshot& snapshot) {
  // An error takes precedence, and a snapshot with neither error nor record changes nothing.
  if (snapshot.error) {
    Log::Error("{}", *snapshot.error);
  } else if (snapshot.json) {
    ApplyRemoteRecord(*snapshot.json);
  }
}

void AnalyticsManager::InitializeRemoteConfig() {
  Cloud::RemoteConfig::SetDefaults({{"config_test_string", "default local string"},
                                    {"config_test_int", 1},
                                    {"config_test_float", 1.0},
                                    {"config_test_bool", false}});
  DebugLog("RemoteConfig configured and ready!");
  State().remoteConfigInitialized = true;
}

void AnalyticsManager::SetLastFinishedBlock(TutorialStep step) {
  // Only the latest step is kept; it is the one ReportTutorial names.
  State().lastFinishedBlock = std::move(step);
}

// Runs at a change of the watched variable and reports only when its value is true. It takes the
// variable from the shared state because it is subscribed without an instance.
void AnalyticsManager::FTUE() {
  const VariableBase* finished = State().watchedTutorial;
  if (finished && finished->GetValue<bool>()) ReportTutorial(true);
}

// A missing variable counts as an unfinished tutorial. Each loss of focus reports again, with the
// step reached by then.
void AnalyticsManager::ReportInterruption() {
  if (!State().lastFinishedBlock) return;
  const VariableBase* finished = SaveManager::FindVariable(FinishedTuto);
  if (!finished || !finished->GetValue<bool>()) ReportTutorial(false);
}

void AnalyticsManager::OnFocus(bool focused) {
  if (focused) {
    SendEvents("OnFocusApp");
  } else {
    ReportInterruption();
  }
}

void AnalyticsManager::DebugLog(std::string_view text) {
  Log::Info("{}", text);
  // The newline is what lets the loop below end: it cuts whole lines from the front, and without
  // one, find would give npos, npos + 1 is 0, and nothing would be erased. A text that is longer
  // than the limit by itself leaves the log empty.
  logText.append(text).push_back('\n');
  while (logText.size() > kMaxLogSize) logText.erase(0, logText.find('\n') + 1);
  scrollViewVector.y = kScrolledToEnd;
}

bool AnalyticsManager::LogTaskCompletion(const Cloud::Task& task, std::string_view operation) {
  using enum Cloud::Task::State;
  if (task.state == Canceled) {
    Log::Info("{} canceled.", operation);
  } else if (task.state == Faulted) {
    Log::Warning("{} encounted an error.", operation);
    for (const std::string& error : task.errors) Log::Warning("{}", error);
  } else if (task.state == Completed) {
    Log::Debug("{} completed", operation);
  }
  // True only for a completed task; one still in another state logs nothing and gives false.
  return task.state == Completed;
}

}  // namespace Quenlow::CentrilizedManager
