#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "platform/cloud_service.h"
#include "platform/date_time.h"

namespace Quenlow::CentrilizedManager {

// The one way to report what the player does. Without consent, or for a minor, nothing is sent or kept. The
// component starts the cloud service when it wakes; events sent before that wait in order.
//
//   AnalyticsManager::SendEvents("ItemBought", {{"Item", name}, {"Price", 40}});
class AnalyticsManager : public Component {
 public:
  static constexpr size_t kMaxLogSize = 16382;

  struct TutorialStep {
    int order = 0;
    std::string name;
  };

  static void Describe(Type<AnalyticsManager>& type);
  static AnalyticsManager* Instance();

  // The consent gate.
  static bool IsEnabled();
  // The time, the player's level and the user id go ahead of the parameters.
  static void SendEvents(std::string_view eventName, const AnalyticsParameters& parameters = {});
  static void SendEngineAnalitics(std::string_view eventName, const AnalyticsParameters& data = {});
  static void SendEngineAnalitics(std::string_view eventName, glm::vec3 position);

  static bool AnalyticsInitialized();
  static bool DatabaseInitialized();
  static bool MessagingInitialized();
  static bool RemoteConfigInitialized();
  // Empty until analytics has started.
  static const std::string& UserID();

  static void SubscribeNotification(std::string_view topic);
  static void UnsubscribeNotification(std::string_view topic);
  // True only when the task completed.
  static bool LogTaskCompletion(const Cloud::Task& task, std::string_view operation);

  // The tutorial tells of each step that it finishes, after it has written that step's variable.
  static void SetLastFinishedBlock(TutorialStep step);
  // Reports the tutorial as complete, if it is.
  static void FTUE();

  // These go straight to the service, with no added parameters and no queue.
  void SendEvent(std::string_view eventName, std::string_view parameterName, float value);
  void EventLogin();
  void GroupJoin(std::string_view groupName);
  void SetUserProperty(std::string_view name, std::string_view value);

  void InitCloudService();
  void InitializeMessaging();
  virtual void InitializeDatabase();
  void InitializeRemoteConfig();
  void ToggleTokenOnInit();
  void AppStartEvent();

  void DebugLog(std::string_view text);
  const std::string& LogText() const { return logText; }

  void OnWake() override;
  void OnFocus(bool focused) override;
  void OnQuit() override { ReportInterruption(); }
  void OnDestroy() override;

 protected:
  virtual void OnTokenReceived(const std::string& /*token*/) {}

 private:
  void OnDependenciesChecked(Cloud::DependencyStatus status);
  void InitializeAnalitics();
  void OnMessageReceived(const Cloud::Messaging::Message& message);
  void HandleValueChanged(const Cloud::Database::Snapshot& snapshot);
  void ReportInterruption();

  Cloud::DependencyStatus dependencyStatus = Cloud::DependencyStatus::UnavailableOther;
  std::string topic = "TestTopic";
  DateTime startingAppTime;
  std::string logText;
  glm::vec2 controlsScrollViewVector{0};
  glm::vec2 scrollViewVector{0};
  std::string FinishedTuto = "91e28a3b-9a88-47c6-8d8c-975327751534";
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::AnalyticsManager;
