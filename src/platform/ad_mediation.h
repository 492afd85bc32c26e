#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notice_listener.h"

// The service that supplies rewarded videos, interstitials and an offerwall of its own. It never answers
// inside a call: answers and notices wait for Deliver.
namespace AdMediation {

enum class AdUnit { RewardedVideo, Interstitial };

struct Placement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

struct Error {
  int code = 0;
  std::string description;
};

struct AdvertisingId {
  std::string identifier;
  bool trackingAllowed = false;
  std::string error;
};

struct Notice {
  enum class Kind {
    VideoAvailability,
    VideoOpened,
    VideoStarted,
    VideoEnded,
    VideoRewarded,
    VideoClosed,
    VideoShowFailed,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialClosed,
    OfferwallAvailability,
    OfferwallOpened,
    OfferwallShowFailed,
    OfferwallCredited,
    OfferwallCreditsFailed,
    OfferwallClosed,
  };

  Kind kind;
  bool available = false;
  Placement placement = {};
  Error error = {};
  // Of OfferwallCredited; "credits" is the amount.
  std::map<std::string, std::string> values = {};
};

using Listener = NoticeListener<Notice>;

void Subscribe(Listener& listener);
void Unsubscribe(Listener& listener);
// Once a frame, on the main thread.
void Deliver();

void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer);
void SetMetaData(std::string_view key, std::string_view value);
void SetConsent(bool consent);
void SetUserId(std::string_view id);
void SetClientSideCallbacks(bool on);
void Start(std::string_view appKey, const std::vector<AdUnit>& units);
void ValidateIntegration();
void SetPaused(bool paused);

bool IsVideoAvailable();
void ShowVideo(std::string_view placementName);

bool IsInterstitialReady();
void LoadInterstitial();
void ShowInterstitial();

bool IsOfferwallAvailable();
void ShowOfferwall();
void RequestOfferwallCredits();

}  // namespace AdMediation
