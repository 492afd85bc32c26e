/*
 * Stocks the pond for the tongue game and moves what lives there. GameLoop tops up bugs and
 * beetles to caps that rise with Difficulty. Each bug wanders between random targets and, when
 * despawned, removes itself from spawnedBugs, which makes room for the next. Kinds of bug are told
 * apart by words in their node names, so renaming a template changes the balance.
 */
#include "minigames/arcade/butterfly_eater.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "minigames/arcade/elements.h"
#include "minigames/arcade/minigame_manager.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "utility/tween/motion.h"

namespace {

constexpr float kGentleSeconds = 5;
constexpr int kBeetlePoints = 10;

Vec3 SwarmCentre() { return MinigameManager::Instance()->Center() + Vec3(0, 2, 0); }

// The square root spreads points evenly over the disc. A plain random radius would put half of
// them within 0.5 of the centre, which is only a quarter of the area.
Vec3 PointInUnitCircle() {
  const float angle = glm::radians(Random::Range(0.f, 360.f));
  return Vec3(std::cos(angle), std::sin(angle), 0) * std::sqrt(Random::Value());
}

}  // namespace

REGISTER_TYPE(BugBehaviour);
REGISTER_TYPE(BeetleController);
REGISTER_TYPE(ButterflyEaterManager);

void BugBehaviour::Describe(Type<BugBehaviour>& type) {
  using Self = BugBehaviour;
  type.Base<PooledObject>().Field("maxVelocity", &Self::maxVelocity).Field("minVelocity", &Self::minVelocity);
}

void BugBehaviour::GetNewTarget() {
  latestDirectionChangeTime = FrameTime::Scaled();
  targetPosition = SwarmCentre() + PointInUnitCircle() * 5.f;
}

void BugBehaviour::OnUpdate() {
  const Vec3 position = GetNode().Position();
  const bool bored = FrameTime::Scaled() - latestDirectionChangeTime > directionChangeTime;
  // The time limit makes a bug turn before it arrives, so its path is hard to foresee. The
  // distance test spares it from waiting at a target it has reached.
  if (bored || glm::distance(position, targetPosition) < 0.1f) GetNewTarget();
  GetNode().SetPosition(MoveTowards(position, targetPosition, characterVelocity * FrameTime::Delta()));
}

// Copies come back from the pool as they were left, so rotation, scale and speed are set anew;
// this also undoes Freeze. At difficulty 0 both ends of the speed range equal minVelocity.
void BugBehaviour::OnSpawn() {
  GetNewTarget();
  GetNode().SetLocalRotation(kNoRotation);
  GetNode().SetLocalScale(Vec3(0));
  Motion::ScaleTo(GetNode(), Vec3(1), 0.5f);
  characterVelocity = Random::Range(minVelocity, Lerp(minVelocity, maxVelocity, OpenGame().Difficulty()));
  directionChangeTime = Random::Range(0.75f, 2.f);
}

// GameLoop counts spawnedBugs, so a bug left in the list would hold its place on screen for good.
void BugBehaviour::OnDespawn() { ButterflyEaterManager::instance()->RemoveBug(*this); }

void BeetleController::Describe(Type<BeetleController>& type) {
  type.Base<RunnerScrollElement>().Field("animator", &BeetleController::animator);
}

void BeetleController::OnOverlapBegin(Collider& other) {
  RunnerScrollElement::OnOverlapBegin(other);
  if (!NameHas(other, "Tongue")) return;
  animator->Trigger("hit");
  // A zero direction means the beetle is still frozen, so licking it again gives no points. The
  // test must come before the freeze starts, or no lick would score.
  if (movementDirection != Vec3(0)) OpenGame().AddScore(GetNode().Position(), kBeetlePoints);
  Start(FreezeForSeconds());
}

Routine BeetleController::FreezeForSeconds() {
  movementDirection = Vec3(0);
  co_await Seconds(0.5);
  // Restores the direction saved on waking rather than one read at the lick, which would be zero
  // if a second lick came during the freeze.
  movementDirection = originalDir;
}

void ButterflyEaterManager::Describe(Type<ButterflyEaterManager>& type) {
  using Self = ButterflyEaterManager;
  type.Base<BaseMinigame>().Field("minBugs", &Self::minBugs).Field("maxBugs", &Self::maxBugs);
  type.Field("minBadBugs", &Self::minBadBugs).Field("maxBadBugs", &Self::maxBadBugs);
  type.Field("minObstacles", &Self::minObstacles).Field("maxObstacles", &Self::maxObstacles);
  type.Field("minTimeBetweenSpawns", &Self::minTimeBetweenSpawns);
  type.Field("maxTimeBetweenSpawns", &Self::maxTimeBetweenSpawns);
  type.Field("regularBugTemplates", &Self::regularBugTemplates)
      .Field("winBugTemplate", &Self::winBugTemplate);
  type.Field("failBugTemplate", &Self::failBugTemplate).Field("obstacleTemplates", &Self::obstacleTemplates);
  type.Field("obstacleSpawnPoints", &Self::obstacleSpawnPoints);
}

ButterflyEaterManager* ButterflyEaterManager::instance() {
  return RunState<Handle<ButterflyEaterManager>>().Get();
}

void ButterflyEaterManager::OnWake() { RunState<Handle<ButterflyEaterManager>>() = this; }

void ButterflyEaterManager::OnFirstFrame() {
  BaseMinigame::OnFirstFrame();
  for (const auto& bug : regularBugTemplates) CreatePool(*bug);
  for (const auto& obstacle : obstacleTemplates) CreatePool(*obstacle);
  CreatePool(*winBugTemplate);
  CreatePool(*failBugTemplate);
}

// Clears the bugs but leaves the beetles; Restart and GameOver remove those through
// DespawnAllElements.
void ButterflyEaterManager::StopGameLoop() {
  BaseMinigame::StopGameLoop();
  DespawnEvery<BugBehaviour>();
}

void ButterflyEaterManager::DespawnAllElements() {
  DespawnEvery<BugBehaviour>();
  DespawnEvery<RunnerScrollElement>();
}

// Rounding up lets a cap grow early: from 2 to 5 at difficulty 0.1 gives 2.3, hence 3.
int ButterflyEaterManager::Cap(int easiest, int hardest) const {
  return static_cast<int>(
      std::ceil(Lerp(static_cast<float>(easiest), static_cast<float>(hardest), Difficulty())));
}

int ButterflyEaterManager::CountBugs(std::string_view word) const {
  return static_cast<int>(
      std::ranges::count_if(spawnedBugs, [&](const auto& bug) { return NameHas(*bug, word); }));
}

// For the first 5 seconds of the run's clock the choice is a regular bug. After that a win bug
// comes first, one at a time and only while a ticket can be earned, then bad bugs up to their cap.
// Revive keeps the clock, so it brings no new gentle start.
const BugBehaviour& ButterflyEaterManager::BugToSpawn() const {
  if (Timer() > kGentleSeconds) {
    if (CountBugs("Win") == 0 && IsRewardAvailable()) return *winBugTemplate;
    if (CountBugs("Bad") < maxBadBugsOnScreen()) return *failBugTemplate;
  }
  return *Random::Pick(regularBugTemplates);
}

void ButterflyEaterManager::RemoveBug(BugBehaviour& bug) {
  std::erase(spawnedBugs, Handle<BugBehaviour>(bug));
}

void ButterflyEaterManager::SpawnBug() {
  Vec3 position = SwarmCentre();
  position.x = Random::Range(0, 2) == 0 ? 1.5f : -1.5f;
  const float height = PointInUnitCircle().y;
  // The height lies between -1 and 1, so bugs appear at most 5 units above or below the swarm's
  // centre.
  position.y += height * Random::Range(3, 5);
  spawnedBugs.push_back(Spawn(BugToSpawn(), position).Get<BugBehaviour>());
}

// Adds at most one bug and one beetle per round, so an empty pond fills gradually. The loop has no
// exit of its own and runs until StopGameLoop stops its routine.
Routine ButterflyEaterManager::GameLoop() {
  while (true) {
    if (std::ssize(spawnedBugs) < maxBugsOnScreen()) SpawnBug();
    if (std::ssize(World::FindAll<RunnerScrollElement>()) < maxObstaclesOnScreen())
      Spawn(*obstacleTemplates.at(0), Random::Pick(obstacleSpawnPoints)->Position());
    co_await Seconds(timeBetweenSpawns());
  }
}
