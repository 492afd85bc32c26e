#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics_parameter.h"

// The cloud service's clients: analytics, push messages, a record for each device, and remote configuration.
namespace Cloud {

enum class DependencyStatus { Available, UnavailableOther };

// The outcome of a request.
struct Task {
  enum class State { Running, Completed, Canceled, Faulted };

  State state = State::Running;
  std::vector<std::string> errors = {};
};
// Called on the main thread.
using TaskDone = std::function<void(const Task&)>;

// The answer may come on any thread. The setting `cloud.available` decides it.
void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done);
std::string_view NameOf(DependencyStatus status);

namespace Analytics {

constexpr std::string_view kLoginEvent = "login";
constexpr std::string_view kJoinGroupEvent = "join_group";
constexpr std::string_view kGroupIdParameter = "group_id";
constexpr std::string_view kSignUpMethodProperty = "sign_up_method";

void SetCollectionEnabled(bool enabled);
void SetUserId(std::string_view id);
void SetUserProperty(std::string_view name, std::string_view value);
void SetSessionTimeout(int minutes);
void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {});

}  // namespace Analytics

namespace Messaging {

struct Message {
  std::string title;
  std::string body;
  std::string channelId;
  std::string from;
};

// An empty listener stops listening.
void SetMessageListener(std::function<void(const Message&)> listener);
void SetTokenListener(const std::function<void(const std::string&)>& listener);
void Subscribe(std::string_view topic, const TaskDone& done);
void Unsubscribe(std::string_view topic, const TaskDone& done);
void RequestPermission(const TaskDone& done);
bool RegistersTokenOnInit();
void SetRegistersTokenOnInit(bool registers);
// Hands a message to the game as if it had been pushed.
void Receive(const Message& message);

}  // namespace Messaging

namespace Database {

struct Snapshot {
  std::optional<std::string> error = {};
  std::optional<std::string> json = {};
};

// The listener hears the present value first. Here that is `remote-record.json` in the data folder, which
// never changes during a run.
void Listen(std::string_view path, const std::function<void(const Snapshot&)>& listener);
void StopListening(std::string_view path);

}  // namespace Database

namespace RemoteConfig {

using Value = std::variant<std::string, int, double, bool>;

void SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults);

}  // namespace RemoteConfig

}  // namespace Cloud
