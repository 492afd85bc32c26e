#pragma once

#include "engine/core/component.h"
#include "framework/web/http_request_core.h"

// Sends promo codes to the web site. The outcome comes through NetState's events.
class VeskNetActions : public Component {
 public:
  // The first that woke.
  static Handle<VeskNetActions> instance();

  void CallPromoCode(const std::string& promoCode);
  void OnPromoLoad(const Quenlow::Http::WebRequest& request);

  void OnWake() override;
};
