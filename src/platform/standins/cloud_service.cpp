/*
 * Answers the cloud calls locally and at once: a callback passed to a call runs before that call
 * returns, except the message listener, which is kept for Receive. Requests are written to the
 * service log under the name of their service. A setting decides whether the dependencies count as
 * available, and the database reads its record from a file in the data folder.
 */
#include "platform/cloud_service.h"

#include "platform/files.h"
#include "platform/run_state.h"
#include "platform/settings.h"
#include "platform/standins/parameter_json.h"

namespace Cloud {
namespace {

constexpr std::string_view kRemoteRecord = "remote-record.json";

struct Inbox {
  std::function<void(const Messaging::Message&)> onMessage;
  bool registersToken = true;
};

// Completes the task on the caller's own stack, so whatever `done` touches must be in place before
// the call.
void Grant(std::string_view call, const ServiceLog::Args& args, const TaskDone& done) {
  ServiceLog::Record("push", call, args);
  done({Task::State::Completed});
}

}  // namespace

void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
  done(Settings::GetBool("cloud.available", true) ? DependencyStatus::Available
                                                  : DependencyStatus::UnavailableOther);
}

std::string_view NameOf(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

void Analytics::SetCollectionEnabled(bool enabled) {
  ServiceLog::Record("analytics", "SetCollectionEnabled", {{"enabled", enabled}});
}

void Analytics::SetUserId(std::string_view id) { ServiceLog::Record("analytics", "SetUserId", {{"id", id}}); }

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  ServiceLog::Record("analytics", "SetUserProperty", {{"name", name}, {"value", value}});
}

void Analytics::SetSessionTimeout(int minutes) {
  ServiceLog::Record("analytics", "SetSessionTimeout", {{"minutes", minutes}});
}

void Analytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  ServiceLog::Record("analytics", "LogEvent", {{"event", name}, {"parameters", ParameterJson(parameters)}});
}

void Messaging::SetMessageListener(std::function<void(const Message&)> listener) {
  RunState<Inbox>().onMessage = std::move(listener);
}

void Messaging::SetTokenListener(const std::function<void(const std::string&)>& listener) {
  // The token is given during this call and the listener is not kept, so turning registration on
  // later does not reach a listener that was set before.
  if (listener && RegistersTokenOnInit()) listener("local");
}

void Messaging::Subscribe(std::string_view topic, const TaskDone& done) {
  Grant("Subscribe", {{"topic", topic}}, done);
}

void Messaging::Unsubscribe(std::string_view topic, const TaskDone& done) {
  Grant("Unsubscribe", {{"topic", topic}}, done);
}

void Messaging::RequestPermission(const TaskDone& done) {
  Grant("RequestPermission", ServiceLog::Args::object(), done);
}

bool Messaging::RegistersTokenOnInit() { return RunState<Inbox>().registersToken; }

void Messaging::SetRegistersTokenOnInit(bool registers) {
  RunState<Inbox>().registersToken = registers;
  ServiceLog::Record("push", "SetRegistersTokenOnInit", {{"registers", registers}});
}

void Messaging::Receive(const Message& message) {
  // Calls a copy, so a listener that replaces itself through SetMessageListener does not destroy
  // the function that is running. A message that comes while there is no listener is dropped.
  if (const auto listener = RunState<Inbox>().onMessage) listener(message);
}

void Database::Listen(std::string_view path, const std::function<void(const Snapshot&)>& listener) {
  ServiceLog::Record("database", "Listen", {{"path", path}});
  // The path is only logged; whatever it is, the same file answers.
  Snapshot snapshot{.json = Files::ReadData(kRemoteRecord)};
  // A missing file is not an error, it just leaves the snapshot without data. Only a file that
  // exists and yet gives nothing sets the error.
  if (!snapshot.json && Files::HasData(kRemoteRecord)) snapshot.error = "The remote record cannot be read.";
  // The listener hears once and is not kept, which is why StopListening has nothing to remove.
  listener(snapshot);
}

void Database::StopListening(std::string_view path) {
  ServiceLog::Record("database", "StopListening", {{"path", path}});
}

void RemoteConfig::SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults) {
  auto args = ServiceLog::Args::object();
  // Each value goes in with the type its variant holds, so a number stays a number in the log. A
  // name given twice keeps its last value.
  for (const auto& entry : defaults)
    std::visit([&](const auto& value) { args[entry.first] = value; }, entry.second);
  ServiceLog::Record("remoteConfig", "SetDefaults", args);
}

}  // namespace Cloud
