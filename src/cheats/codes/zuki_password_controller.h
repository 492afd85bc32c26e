#pragma once

#include "cheats/codes/http_password_request.h"
#include "engine/core/geometry.h"

// The island's code box. A code in the testers' list runs commands on the device; any other is sent away,
// and the bundles that come back are paid.
class ZukiPasswordController : public PasswordsControllerBase {
 public:
  static void Describe(Type<ZukiPasswordController>& type);

  void SendReward();
  void OnRewardSuccess(const RewardResponse& reply) override;
  void OnRewardFail(const RewardResponse& reply) override;
  void OnRewardFailed(const std::string& text) override;

  // These run blocks of the cheats flowchart. Unknown numbers and names do nothing.
  static void FinishTiers(int number);
  static void ResetStories(int number);
  static void ResetCharacterByName(std::string_view name);

  void OnWake() override;

 private:
  static constexpr const char* kCheatsFlowchart = "VeskFlowchartCheats";
  // Every block of the cheats flowchart that a story cheat may run.
  static std::vector<std::string> StoryBlocks();
  static void RunCheatBlock(const std::string& name);
  static void FinishByName(std::string_view code);
  static void RunQaCommands(const std::string& code);
  static void Pay(const RewardResponse& reply, Vec3 origin);
  static void PayBundle(const Quenlow::Http::RewardResponseData& bundle, Vec3 origin);
  Callback<void(const RewardResponse&)> PayerWithoutBox() const override;
};
