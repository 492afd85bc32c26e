#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "platform/offerwall.h"

// The adapter to the offerwall service: it opens the wall and tells of what the player earned there. Its node
// outlives the scene, so it belongs at the top level, alone.
class OfferwallAdapter : public Component, private Offerwall::Listener {
 public:
  static constexpr std::string_view kPlacementName = "offerwall_unit";
  static constexpr std::string_view kBalanceKey = "currentEarnedCurrencyBalance";

  static void Describe(Type<OfferwallAdapter>& type);

  void ShowOfferwall();

  void OnWake() override;
  void OnFirstFrame() override;
  void OnUpdate() override { Offerwall::Deliver(); }
  void OnFocus(bool focused) override;
  void OnDestroy() override { Offerwall::Unsubscribe(*this); }

  Event<int> onOfferwallCreditAvaible;

 private:
  void OnNotice(const Offerwall::Notice& notice) override;

  std::optional<Offerwall::Placement> offerwallPlacement;
  bool videoCompleted = false;
};
