#pragma once

#include "services/promo/net_state.h"

class TextField;

// A word that the box recognises without asking the web site.
struct SecretPassword {
  static void Describe(Type<SecretPassword>& type);

  std::string secret;
  int roomID = 0;
  int secretID = 0;
  std::vector<int> itemIDs;
  std::string answer;
};

// The box in which a promo code is typed, and in which the answer then appears. It grants nothing.
class VeskNetInputField : public Component {
 public:
  static void Describe(Type<VeskNetInputField>& type);

  Handle<TextField> inputField() const;

  void CallPromoCode();
  bool IsGameSecret() const;
  // Whether the text is one of the setting `promo.qaCodes`.
  bool IsCheat() const;
  void OnRewardSuccess(const Quenlow::NetPromo::Reward& reward);
  void OnRewardFailed(const std::string& data);

  void OnWake() override;
  void OnEnable() override;

 private:
  std::vector<SecretPassword> secretKeys;
  Handle<TextField> _inputField;
};
