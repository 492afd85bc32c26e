/*
 * Throws food towards the player, who slides sideways under the pointer to catch it. GameLoop
 * picks and throws a piece, and the catcher's overlap handler decides by words in the collider's
 * name whether it is a win, a hit or plain points. Hits go through CatcherManager::Fail, which
 * ties the lost heart to the player's blinking. Food returns to the pool when caught, on touching
 * a border or at the end of its flight.
 */
#include "minigames/arcade/catcher.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "minigames/arcade/arcade_services.h"
#include "minigames/arcade/elements.h"
#include "minigames/arcade/minigame_manager.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "utility/tween/motion.h"

REGISTER_TYPE(ThrownFood);
REGISTER_TYPE(CatcherController);
REGISTER_TYPE(CatcherManager);

void ThrownFood::Describe(Type<ThrownFood>& type) {
  type.Base<PooledObject>().Field("score", &ThrownFood::score);
}

// Taken before a throw shrinks the node, so that OnDespawn can restore the true size.
void ThrownFood::OnWake() { initialScale = GetNode().LocalScale(); }

// The food rises to 2.5 to 4 units above the destination and then drops to 10 below it. It grows
// from nothing during the first half of the time.
void ThrownFood::Throw(Vec3 destination, float time) {
  const Vec3 peak = destination + Vec3(0, Random::Range(2.5f, 4.f), 0);
  const Vec3 end = destination - Vec3(0, 10, 0);
  Motion::MoveAlong(GetNode(), {peak, end}, time, {.then = [this] { Despawn(); }});
  Motion::ScaleFrom(GetNode(), Vec3(0), time * 0.5f);
}

void ThrownFood::OnDespawn() {
  // Stopped before the scale is reset, or a growth still under way would overwrite it on a copy
  // that is back in the pool.
  Motion::Stop(GetNode());
  GetNode().SetLocalScale(initialScale);
}

void ThrownFood::OnOverlapBegin(Collider& other) {
  if (NameHas(other, "Border")) Despawn();
}

void CatcherController::Describe(Type<CatcherController>& type) {
  type.Base<ArcadePlayer>().Field("characterAnimator", &CatcherController::characterAnimator);
}

void CatcherController::OnFirstFrame() { rootSize = characterRoot->Parent()->LocalScale(); }

void CatcherController::MouseControls() {
  isMoving = Input::IsHeld(MouseButton::Left);
  Vec3 position = GetNode().Position();
  if (isMoving) {
    const Vec3 pointer = MinigameManager::Instance()->Cam().ScreenToWorld(Input::MousePosition(), 10);
    // Covers a share of the remaining distance per frame, about a sixth at 60 frames a second, so
    // the character eases towards the pointer. Only x changes.
    position.x = Lerp(position.x, pointer.x, FrameTime::Delta() * 10);
    GetNode().SetPosition(position);
  }
  // Mirrored only while going right; standing still, Perry faces the way he was drawn.
  characterRoot->Parent()->SetLocalScale(rootSize * Vec3(position.x > lastFramePos.x ? -1 : 1, 1, 1));
  // Stored after the comparison above, which needs the previous frame's position.
  lastFramePos = position;
  characterAnimator->SetFlag("moving", isMoving);
}

void CatcherController::OnOverlapBegin(Collider& other) {
  auto* food = other.GetNode().GetInParents<ThrownFood>();
  // Both tests are needed: the collider must belong to thrown food and be named as food itself, so
  // its other colliders cause no catch.
  if (!food || !NameHas(other, "Food")) return;

  const Vec3 overhead = characterRoot->Position() + Vec3(0, 1, 0);
  if (NameHas(other, "Win")) {
    sparkles->Play();
    characterAnimator->Trigger("eatFood");
    // At the win limit AddWin does nothing, but the points below are still given.
    OpenGame().AddWin(1);
    OpenGame().AddScore(overhead, Arcade::kWinPoints);
  } else if (NameHas(other, "Bad")) {
    characterAnimator->Trigger("hit");
    // During the blink Fail costs no heart, yet the animation plays and the food is used up.
    CatcherManager::instance()->Fail();
  } else {
    characterAnimator->Trigger("eatFood");
    OpenGame().AddScore(overhead, food->score);
    Arcade::PlaySound("Gulp");
  }
  food->Despawn();
}

void CatcherManager::Describe(Type<CatcherManager>& type) {
  using Self = CatcherManager;
  type.Base<SteadyStreamMinigame>().Field("minProjectileSpeed", &Self::minProjectileSpeed);
  type.Field("maxProjectileSpeed", &Self::maxProjectileSpeed).Field("spawnPoint", &Self::spawnPoint);
  type.Field("foodTemplates", &Self::foodTemplates).Field("winFoodTemplate", &Self::winFoodTemplate);
  type.Field("controller", &Self::controller);
}

CatcherManager* CatcherManager::instance() { return RunState<Handle<CatcherManager>>().Get(); }

void CatcherManager::OnWake() { RunState<Handle<CatcherManager>>() = this; }

void CatcherManager::OnFirstFrame() {
  BaseMinigame::OnFirstFrame();
  for (const auto& food : foodTemplates) CreatePool(*food);
  CreatePool(*winFoodTemplate);
}

void CatcherManager::DespawnAllElements() { DespawnEvery<ThrownFood>(); }

const ThrownFood& CatcherManager::FoodToSpawn() {
  // Bad food has no field of its own; it appears as often as foodTemplates lists it among the
  // rest.
  return TakeWinTurn() ? *winFoodTemplate : *Random::Pick(foodTemplates);
}

void CatcherManager::Fail() {
  // Two bad pieces caught in quick succession cost one heart, since the first starts the blink
  // that guards against the second.
  if (!controller->IsVulnerable()) return;
  AddFail(1);
  controller->TakeDamage(1);
}

Routine CatcherManager::GameLoop() {
  while (true) {
    Node& food = SpawnTilted(FoodToSpawn(), spawnPoint->Position());
    Vec3 destination = MinigameManager::Instance()->Center();
    destination.x = Random::Range(-1.5f, 1.5f);
    // The value named a speed is handed to Throw as its time, so a larger one makes a slower
    // flight.
    food.Get<ThrownFood>()->Throw(destination, Random::Range(ProjectileSpeed(), maxProjectileSpeed));
    co_await Seconds(TimeBetweenSpawns());
  }
}
