/*
 * Runs the flying game in three parts. The manager's loop spawns win elements and obstacles at
 * random spawn points, each element moves and spins itself at a pace set by the current
 * difficulty, and the controller turns the held pointer into lift and contacts into wins or
 * crashes. An element goes back to its pool when it meets the border or the flier. All three share
 * the open game, which supplies difficulty and running state and receives wins, fails and score.
 */
#include "minigames/arcade/runner.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "minigames/arcade/arcade_services.h"
#include "minigames/arcade/elements.h"
#include "platform/random.h"
#include "services/audio/tool_audio_manager.h"
#include "services/hub/vesk.h"

REGISTER_TYPE(RunnerScrollElement);
REGISTER_TYPE(RunnerManager);
REGISTER_TYPE(RunnerController);

void RunnerScrollElement::Describe(Type<RunnerScrollElement>& type) {
  using Self = RunnerScrollElement;
  type.Base<PooledObject>().Field("movementDirection", &Self::movementDirection);
  type.Field("minSpeed", &Self::minSpeed).Field("maxSpeed", &Self::maxSpeed).Field("rotate", &Self::rotate);
  type.Field("minRotationSpeed", &Self::minRotationSpeed).Field("maxRotationSpeed", &Self::maxRotationSpeed);
}

// Worked out afresh on each call, so elements already on their way speed up as the difficulty
// rises.
float RunnerScrollElement::Speed() const { return Lerp(minSpeed, maxSpeed, OpenGame().Difficulty()); }

float RunnerScrollElement::RotationSpeed() const {
  return Lerp(minRotationSpeed, maxRotationSpeed, OpenGame().Difficulty());
}

void RunnerScrollElement::OnUpdate() {
  Node& node = GetNode();
  // The direction is turned by the node's own rotation: (-1, 0, 0) under a quarter turn about z
  // becomes (0, -1, 0).
  node.SetPosition(node.Position() + node.Rotation() * movementDirection * (Speed() * FrameTime::Delta()));
  if (!rotate) return;
  // The child spins and not the node, whose rotation steers the path.
  Node& picture = node.Child(0);
  picture.SetLocalEuler({0, 0, picture.LocalEuler().z + RotationSpeed() * FrameTime::Delta()});
}

void RunnerScrollElement::OnOverlapBegin(Collider& other) {
  if (other.GetNode().Tag() == "RunnerBorder") Despawn();
}

void RunnerManager::Describe(Type<RunnerManager>& type) {
  using Self = RunnerManager;
  type.Base<SteadyStreamMinigame>().Field("obstacleTemplates", &Self::obstacleTemplates);
  type.Field("winElementTemplate", &Self::winElementTemplate).Field("spawnPoints", &Self::spawnPoints);
}

void RunnerManager::OnFirstFrame() {
  BaseMinigame::OnFirstFrame();
  for (const auto& obstacle : obstacleTemplates) CreatePool(*obstacle);
  CreatePool(*winElementTemplate);
}

void RunnerManager::DespawnAllElements() { DespawnEvery<RunnerScrollElement>(); }

const RunnerScrollElement& RunnerManager::ElementToSpawn() {
  return TakeWinTurn() ? *winElementTemplate : *Random::Pick(obstacleTemplates);
}

Routine RunnerManager::GameLoop() {
  while (true) {
    const RunnerScrollElement& element = ElementToSpawn();
    SpawnTilted(element, Random::Pick(spawnPoints)->Position());
    // Asked for anew each round, so the gap can change during a run.
    co_await Seconds(TimeBetweenSpawns());
  }
}

void RunnerController::Describe(Type<RunnerController>& type) {
  using Self = RunnerController;
  type.Base<ArcadePlayer>().Field("jumpForce", &Self::jumpForce).Field("animator", &Self::animator);
}

void RunnerController::OnWake() { rbody = GetNode().Get<Body>(); }

void RunnerController::OnFixedStep() {
  const bool playing = OpenGame().IsRunning();
  if (!Input::IsHeld(MouseButton::Left)) {
    StopHumming();
  } else if (playing) {
    // Applied per physics step, so the lift does not depend on the frame rate.
    rbody->Push({0, jumpForce});
    // Without this test, each step with the pointer held would start another loop.
    if (!IsHumming())
      loopId = Vesk::AudioManager()->PlayLoopedSoundFromCollection(ACollectionType::SFX, "ZH SFX COW HOOVER");
  }
  // Outside a run gravity is off, so she does not fall while nobody steers.
  rbody->gravityScale = playing ? 2 : 0;
  animator->SetNumber("ySpeed", rbody->velocity.y);
}

void RunnerController::StopHumming() {
  const auto audio = Vesk::AudioManager();
  // Clearing the id marks the loop as stopped and makes a second call harmless. The service is
  // checked because OnDestroy also leads here.
  if (IsHumming() && audio) audio->StopLoopedSound(std::exchange(loopId, 0));
}

void RunnerController::OnOverlapBegin(Collider& other) {
  const Node& touched = other.GetNode();
  // The collider may sit on a child of the pooled object, so the parents are searched; null means
  // there is nothing to put away.
  auto* element = touched.GetInParents<PooledObject>();
  if (touched.Tag() == "RunnerObstacle") {
    // An obstacle is put away below even when Crash ignores the hit.
    Crash();
  } else if (touched.Tag() == "RunnerCollectable") {
    animator->Trigger("shell");
    sparkles->Play();
    OpenGame().AddWin(1);
    OpenGame().AddScore(characterRoot->Position(), Arcade::kWinPoints);
  } else {
    // Contacts with other tags leave before the despawn, so they do not remove what was touched.
    return;
  }
  if (element) element->Despawn();
}

void RunnerController::OnBump(Collider& other) {
  // Matches part of the name, case included. What she bumps into stays in place, unlike the
  // obstacles she overlaps.
  if (NameHas(other, "Kill")) Crash();
}

void RunnerController::Crash() {
  // She drifts on after a run that was given up, which must not end it a second time.
  if (!IsVulnerable() || !OpenGame().IsRunning()) return;
  TakeDamage(1);
  OpenGame().AddFail(1);
}

void RunnerController::TakeDamage(int amount) {
  animator->Trigger("hit");
  ArcadePlayer::TakeDamage(amount);
}
