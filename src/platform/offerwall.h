#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/notice_listener.h"

// The service that pays the player for completing offers. It never answers inside a call: notices wait for
// Deliver.
namespace Offerwall {

struct Placement {
  std::string name;
};

struct Notice {
  enum class Kind {
    Connected,
    RequestSucceeded,
    RequestFailed,
    ContentReady,
    ContentShown,
    ContentDismissed,
    PurchaseRequested,
    RewardRequested,
    CurrencyAwarded,
    AwardFailed,
    CurrencySpent,
    SpendFailed,
    Balance,
    BalanceFailed,
    CurrencyEarned,
    VideoStarted,
    VideoFailed,
    VideoCompleted,
  };

  Kind kind;
  Placement placement = {};
  std::string currency = {};
  // A balance, or what was earned.
  int amount = 0;
  std::string reason = {};
  // Of the two requests for an action.
  std::string requestId = {};
};

using Listener = NoticeListener<Notice>;

void Subscribe(Listener& listener);
void Unsubscribe(Listener& listener);
// Once a frame, on the main thread.
void Deliver();

void Connect();
bool IsConnected();

// None without a connection.
std::optional<Placement> CreatePlacement(std::string_view name);
void RequestContent(const Placement& placement);
bool IsContentAvailable(const Placement& placement);
void ShowContent(const Placement& placement);
void CompleteActionRequest(std::string_view requestId);

// Also brings word of whatever was earned since the last time.
void RequestBalance();

}  // namespace Offerwall
