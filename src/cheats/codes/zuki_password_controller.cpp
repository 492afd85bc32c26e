/*
 * Takes the text typed into the code box and either runs it on the device or sends it off, then
 * turns the reply into saved progress. OnWake joins the accept button and the success and fail
 * events to their handlers. A successful reply goes through Pay, which checks the game, to
 * PayBundle, where the reward type decides what the quantity means. Balances, items and diary
 * moments are written through SaveManager, while story cheats run blocks of the cheats flowchart.
 */
#include "cheats/codes/zuki_password_controller.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/utf8.h"
#include "services/hub/vesk.h"
#include "services/particles/particle_controller.h"

namespace {

constexpr std::string_view kGame = "Zuki";
// Caps only the icons: a payment of 25 is added to the balance in full and sends 10 flying.
constexpr int kMostFlyingShells = 10;
constexpr int kShellsThatRipenTheFarm = 3;
constexpr int kQaItem = 171;
constexpr const char* kQaBlock = "QA_Activity";
constexpr int kFirstReset = 100, kLastReset = 199, kWipe = 999;

void PayShells(int quantity, Vec3 origin) {
  const int shells = SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_Shells");
  SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", ClampedSum(shells, quantity));
  if (const auto icons = Vesk::ParticleController())
    icons->SpawnBunch(std::min(quantity, kMostFlyingShells), origin, icons->ParticleSprites.at(0),
                      ParticleController::eParticleTarget::coins, 0.05f);
  if (quantity != kShellsThatRipenTheFarm) return;
  SaveManager::SetPersistentVariable("User", "LastCooldownShellFarm", 120);
  SaveManager::SetPersistentVariable("Dates", "1001_ShellFarm_HarvestDate", DateTime::Min());
}

// Count and date are two variables that share a name stem, the second ending in _Dates, and they
// change together. An id with no diary entry changes neither.
void SetMoment(int id, int count, DateTime date) {
  const auto* entry = InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Diary, id);
  if (!entry) return;
  SaveManager::SetPersistentVariable("Diary", entry->VariableCompositeName(), count);
  SaveManager::SetPersistentVariable("Diary", entry->VariableCompositeName() + "_Dates", date);
}

void WipeAndQuit() {
  // The values in memory go too, or the save on quitting would bring them all back.
  SaveManager::SaveScritableFile().ReplaceValues({});
  SaveController::StopSaveTimer();
  Preferences::DeleteAll();
  Preferences::Flush();
  Application::Quit();
}

}  // namespace

void ZukiPasswordController::Describe(Type<ZukiPasswordController>& type) {
  type.Base<HttpPasswordRequest>();
  type.Operation("SendReward", &ZukiPasswordController::SendReward);
  // Names each block the cheats can run as a path, such as VeskFlowchartCheats/FinishOttoIntro,
  // taken from the same tables that the cheats use.
  type.Check([](const ZukiPasswordController&, Checker& check) {
    for (const std::string& block : StoryBlocks()) check.Expect("block", kCheatsFlowchart + ("/" + block));
    check.Expect("block", kCheatsFlowchart + ("/" + std::string(kQaBlock)));
  });
}

REGISTER_TYPE(ZukiPasswordController);

void ZukiPasswordController::OnWake() {
  cheats = Settings::GetList("codeBox.cheats");
  OnSuccessCheat.Add(this, &ZukiPasswordController::OnRewardSuccess);
  OnFailCheat.Add(this, &ZukiPasswordController::OnRewardFail);
  _acceptButton->onClick.Add(this, &ZukiPasswordController::SendReward);
}

void ZukiPasswordController::SendReward() {
  const std::string code = _inputField->Text();
  if (code.empty()) return;
  if (IsCheat(code))
    RunQaCommands(code);
  else
    OnButtonClick();
}

// A reply for another game shows "u.u" and pays nothing. Pay compares the game again because
// PayerWithoutBox reaches it without coming through here.
void ZukiPasswordController::OnRewardSuccess(const RewardResponse& reply) {
  _inputField->SetText(reply.game == kGame ? reply.message.value_or("") : "u.u");
  Pay(reply, GetNode().Position());
}

void ZukiPasswordController::OnRewardFail(const RewardResponse& reply) {
  _inputField->SetText(reply.message.value_or(""));
}

void ZukiPasswordController::OnRewardFailed(const std::string& text) { _inputField->SetText(text); }

// Copies the position now and does not capture the controller, so the callback can still pay after
// the box has gone.
Callback<void(const HttpPasswordRequest::RewardResponse&)> ZukiPasswordController::PayerWithoutBox() const {
  return [origin = GetNode().Position()](const RewardResponse& reply) { Pay(reply, origin); };
}

void ZukiPasswordController::Pay(const RewardResponse& reply, Vec3 origin) {
  if (reply.game != kGame) return;
  for (const auto& bundle : reply.bundles) PayBundle(bundle, origin);
}

// Upper-casing lets the type arrive in any case. The quantity is an amount for GEMS, a story
// number for ZUKICHEATS and an id for the item and moment types.
void ZukiPasswordController::PayBundle(const Quenlow::Http::RewardResponseData& bundle, Vec3 origin) {
  const std::string type = Utf8::ToUpper(bundle.reward_type.value_or(""));
  const int quantity = bundle.quantity;
  const auto* item = InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, quantity);
  if (type == "GEMS") {
    PayShells(quantity, origin);
  } else if (type == "ZUKICHEATS") {
    // Zero and negative numbers also take this path and are dropped by FinishTiers; 200 to 998
    // match no branch.
    if (quantity < kFirstReset)
      FinishTiers(quantity);
    else if (quantity <= kLastReset)
      ResetStories(quantity);
    else if (quantity == kWipe)
      WipeAndQuit();
  } else if (type == "ZUKIGIVEITEM" && item && item->GetUnitsFromSaveManager() < 1) {
    // This branch is entered only while less than one unit is held, so the block does not run for
    // an item already owned.
    if (quantity == kQaItem) RunCheatBlock(kQaBlock);
    SaveManager::SetPersistentVariable("Items", item->VariableCompositeName(), 1);
  } else if (type == "ZUKIREMOVEITEM" && item) {
    SaveManager::SetPersistentVariable("Items", item->VariableCompositeName(), 0);
  } else if (type == "ZUKIGIVEMOMENT") {
    SetMoment(quantity, 1, NTimeManager::CurrentTime());
  } else if (type == "ZUKIREMOVEMOMENT") {
    SetMoment(quantity, 0, DateTime::Min());
  }
}
