#pragma once

#include "engine/core/component.h"
#include "framework/web/reward_response.h"

class Button;
class TextField;
namespace Quenlow::Http {
struct WebRequest;
}

// A box for typing codes. Each goes to two services at once: the claim service answers with reward bundles,
// which the listeners pay, and the redeem service with variable operations and cheats, which are applied
// here.
class HttpPasswordRequest : public Component {
 public:
  using RewardResponse = Quenlow::Http::RewardResponse;
  using SuccessCheatEvent = Event<const RewardResponse&>;
  using FailCheatEvent = Event<const RewardResponse&>;

  static void Describe(Type<HttpPasswordRequest>& type);
  static std::string RewardsURL();
  static std::string RewardsNewURL();

  void OnButtonClick();
  void OnSuccess(const Quenlow::Http::WebRequest& request);
  static void OnSuccessNew(const Quenlow::Http::WebRequest& request, const std::string& code);

  void OnWake() override;

 protected:
  Handle<Button> _acceptButton;
  Handle<TextField> _inputField;
  SuccessCheatEvent OnSuccessCheat;
  FailCheatEvent OnFailCheat;

 private:
  // For a claim that is answered after its box has closed.
  virtual Callback<void(const RewardResponse&)> PayerWithoutBox() const { return {}; }
};

// A box that also knows the testers' codes, which never leave the device.
class PasswordsControllerBase : public HttpPasswordRequest {
 public:
  virtual void OnRewardSuccess(const RewardResponse& reply) = 0;
  virtual void OnRewardFail(const RewardResponse& reply) = 0;
  virtual bool IsCheat(const std::string& code) const;
  virtual void OnRewardFailed(const std::string& text) = 0;

 protected:
  std::vector<std::string> cheats;
};
