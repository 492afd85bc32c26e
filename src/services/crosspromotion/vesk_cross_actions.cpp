/*
 * Keeps one fetcher of the game list alive across scenes. On waking it either posts a request,
 * whose answer goes to CrossPromotionState, or has the kept list announced a moment later. Other
 * code reaches it through instance(), which relies on a handle kept for the run.
 */
#include "services/crosspromotion/vesk_cross_actions.h"

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "framework/web/http_request_core.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "services/crosspromotion/cross_promotion_state.h"
#include "services/crosspromotion/vesk_cross_interstatial.h"

using Quenlow::Http::HttpRequestCore;
using Quenlow::Http::WebRequest;

REGISTER_TYPE(VeskCrossActions);

void VeskCrossActions::Describe(Type<VeskCrossActions>& type) {
  type.Field("_hInsertitial", &VeskCrossActions::_hInsertitial);
  type.Field("downloadOnEnable", &VeskCrossActions::downloadOnEnable);
  type.Operation("GetGames", &VeskCrossActions::GetGames);
}

VeskCrossActions* VeskCrossActions::instance() {
  auto& found = RunState<Handle<VeskCrossActions>>();
  // The search runs while the handle is empty, so this also works before OnWake has stored it.
  if (!found) found = World::Find<VeskCrossActions>();
  return found.Get();
}

std::string VeskCrossActions::GameName() {
  if (const VeskCrossActions* actions = instance(); actions && actions->_hInsertitial)
    return actions->_hInsertitial->gameName;
  Log::Warning("CrossInstertitial was not Assigned.");
  return "";
}

void VeskCrossActions::OnWake() {
  // Each load of the scene brings another, and two would both fetch the poster.
  auto& current = RunState<Handle<VeskCrossActions>>();
  // The newcomer wins and the older node is destroyed. The comparison matters because instance()
  // may already have stored this very object, which would then destroy itself.
  if (current && current.Get() != this) current->GetNode().Destroy();
  current = this;
  World::KeepAcrossScenes(GetNode());
  // With downloadOnEnable off, the event is raised even if no list is kept, so listeners must
  // accept none. The delay gives components waking in the same load time to subscribe.
  if (downloadOnEnable && !CrossPromotionState::games())
    GetGames();
  else
    After(0.2f, &CrossPromotionState::OnCacheFound);
}

void VeskCrossActions::GetGames() {
  HttpRequestCore* web = HttpRequestCore::Instance();
  if (!web) return;
  // The reply handler captures nothing, so it does not depend on this component still existing.
  web->HTTPPOST(CrossPromotionState::URL(), FormFields(), [](const WebRequest& request) {
    if (request.Succeeded())
      CrossPromotionState::SuccesfullCall(request.text);
    else
      CrossPromotionState::FailedCall(request.error);
  });
}
