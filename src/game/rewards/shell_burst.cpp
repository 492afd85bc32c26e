/*
 * Adds shells to the player's count and launches the icons that fly to the HUD; only PayShells
 * touches the count, the burst is for show.
 */
#include "game/rewards/shell_burst.h"

#include "game/manager/zukis_game_manager.h"
#include "platform/saturating.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"
#include "services/particles/particle_controller.h"

void SpawnShellBurst(Vec3 origin, int shells) {
  constexpr float kSecondsApart = 0.05f;
  const auto particles = Vesk::ParticleController();
  particles->SpawnBunch(shells, origin, particles->ParticleSprites.at(0),
                        ParticleController::eParticleTarget::coins, kSecondsApart);
}

void PayShells(int shells, Vec3 origin, int icons) {
  // The count and the icons are independent: 500 shells may fly as 10 icons.
  ZukisGameManager::SetShellsCount(SaturatingAdd(ZukisGameManager::ShellsCount(), shells));
  SpawnShellBurst(origin, icons);
  PlayInterfaceSound("SHELLS_COLLECT");
}
