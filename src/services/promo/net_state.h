#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Quenlow::NetPromo {

enum class eRewardType { GEMS = 0, COINS = 1 };

struct RewardBundle {
  static void Describe(Type<RewardBundle>& type);

  std::string reward_type;
  int quantity = 0;
};

// The web site's answer to a promo code.
struct Reward {
  static void Describe(Type<Reward>& type);

  std::string slug, game, token, status, created;
  // For the player to read.
  std::string reply;
  std::vector<RewardBundle> bundles;
};

// Tells whoever listens how a claim went.
class NetState {
 public:
  static std::string REWARD_URL();

  static Event<const Reward&>& SuccesfullPromoEvent();
  static Event<const std::string&>& FailedPromoEvent();

  // A reply that is not a reward record is a failure.
  static void SuccesfullCall(const std::string& response);
  static void FailedCall(const std::string& error);

  // In lower case, without spaces.
  static std::string SlugKey(std::string_view s);
};

}  // namespace Quenlow::NetPromo
