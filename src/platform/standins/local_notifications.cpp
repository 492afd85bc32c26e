#include "platform/local_notifications.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/standins/service_log.h"

namespace {

using Json = ServiceLog::Args;

constexpr std::string_view kService = "notifications";
constexpr std::string_view kFile = "notifications.json";

Json Write(const LocalNotification& notification) {
  return {{"title", notification.title},
          {"body", notification.body},
          {"fireDate", notification.fireDate.ToString()},
          {"sound", notification.sound},
          {"badge", notification.badge}};
}

LocalNotification Read(const Json& json) {
  return {json.at("title"), json.at("body"),
          DateTime::Parse(json.at("fireDate").get<std::string>()).value_or(DateTime()), json.at("sound"),
          json.at("badge")};
}

struct KeptSchedule {
  KeptSchedule() {
    try {
      for (const Json& entry : Json::parse(Files::ReadData(kFile).value_or("[]")))
        waiting.push_back(Read(entry));
    } catch (const Json::exception&) {
      Log::Warning("Ignoring the rest of {}: it is damaged.", kFile);
    }
  }

  // The schedule's end writes what is left and waits for it.
  ~KeptSchedule() {
    if (writing.valid()) writing.wait();
    Store();
  }

  // Once, however many changes came before it: rewriting the file for each reminder of a batch made a frame
  // that scheduled a dozen of them stall. The file is written and synced on a thread of its own, one write
  // after the other; a change made while one is still under way waits for a later frame, so that the main
  // thread never waits for the disk.
  void Store() {
    if (!changed) return;
    if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    changed = false;
    const std::optional<std::filesystem::path> file = Files::DataPath(kFile);
    if (!file) return;
    Json list = Json::array();
    for (const LocalNotification& notification : waiting) list.push_back(Write(notification));
    std::string text = list.dump(2, ' ', false, Json::error_handler_t::replace);
    writing = std::async(std::launch::async, [file = *file, text = std::move(text)] {
      std::error_code ignored;
      std::filesystem::create_directories(file.parent_path(), ignored);
      Files::Write(file, text);
    });
  }

  std::vector<LocalNotification> waiting;
  bool changed = false;
  std::future<void> writing;
};

}  // namespace

void LocalNotifications::Register(int kinds) { ServiceLog::Record(kService, "Register", {{"kinds", kinds}}); }

void LocalNotifications::UnregisterFromRemote() { ServiceLog::Record(kService, "UnregisterFromRemote"); }

void LocalNotifications::SetBadgeNumber(int number) {
  ServiceLog::Record(kService, "SetBadgeNumber", {{"number", number}});
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
  ServiceLog::Record(kService, "Schedule", Write(notification));
  auto& schedule = RunState<KeptSchedule>();
  schedule.waiting.push_back(notification);
  schedule.changed = true;
}

const std::vector<LocalNotification>& LocalNotifications::Scheduled() {
  return RunState<KeptSchedule>().waiting;
}

void LocalNotifications::ClearShown() { ServiceLog::Record(kService, "ClearShown"); }

void LocalNotifications::CancelAll() {
  ServiceLog::Record(kService, "CancelAll");
  auto& schedule = RunState<KeptSchedule>();
  if (schedule.waiting.empty()) return;
  schedule.waiting.clear();
  schedule.changed = true;
}

void LocalNotifications::DeliverDue(bool minimised) {
  auto& schedule = RunState<KeptSchedule>();
  if (schedule.waiting.empty()) return;
  const auto isDue = [now = Clock::Now()](const LocalNotification& one) { return one.fireDate <= now; };
  for (const LocalNotification& notification : schedule.waiting) {
    if (!minimised || !isDue(notification)) continue;
    ServiceLog::Record(kService, "Show", Write(notification));
    Desktop::Notify(notification.title, notification.body);
  }
  if (std::erase_if(schedule.waiting, isDue) > 0) schedule.changed = true;
}

void LocalNotifications::Keep() {
  if (auto* schedule = RunStateIfAny<KeptSchedule>()) schedule->Store();
}
