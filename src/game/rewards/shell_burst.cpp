#include "game/rewards/shell_burst.h"

#include "services/hub/vesk.h"
#include "services/particles/particle_controller.h"

void SpawnShellBurst(Vec3 origin) {
  constexpr int kShells = 10;
  constexpr float kSecondsApart = 0.05f;
  const auto particles = Vesk::ParticleController();
  particles->SpawnBunch(kShells, origin, particles->ParticleSprites.at(0),
                        ParticleController::eParticleTarget::coins, kSecondsApart);
}
