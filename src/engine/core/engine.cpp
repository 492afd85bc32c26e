/*
 * Drives the program frame by frame. Frame takes the queued input, then runs scene requests, first
 * frames, fixed steps, updates, layout, drawing and sound in that order, and ends by freeing what
 * was destroyed. While paused it stops after the input, which is also how a resume gets in.
 * Pausing, losing focus and quitting notify the awake components first and then go through Leave,
 * which commits the preferences.
 */
#include "engine/core/engine.h"

#include "engine/animation/animators.h"
#include "engine/audio/sound_system.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/core/application.h"
#include "engine/core/frame_time.h"
#include "engine/core/lifecycle.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scenes.h"
#include "engine/core/work_notes.h"
#include "engine/core/world.h"
#include "engine/data/resource_store.h"
#include "engine/data/resources.h"
#include "engine/input/event_system.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/font_face.h"
#include "engine/ui/arranger.h"
#include "engine/ui/text_field.h"
#include "platform/files.h"
#include "platform/input_event.h"
#include "platform/preferences.h"
#include "platform/run_state.h"

namespace {

template <class Notify>
void NotifyAll(std::string_view step, Notify notify) {
  WorkNotes::Note("notice", step);
  // An earlier component's step may destroy a later one in the list, hence the test inside the
  // loop. Disabled components are told too.
  for (Component* component : World::FindAll<Component>())
    if (component->IsAwake() && !component->IsDestroyed())
      Guarded(step, component, [&] { notify(*component); });
}

bool EndsTyping(const InputEvent& event) {
  return event.kind == InputEvent::Kind::KeyDown && event.key == Key::Escape &&
         std::ranges::any_of(World::FindAll<TextField>(), &TextField::IsEditing);
}

}  // namespace

Engine::Engine() {
  RunState<ResourceStore>().folder = Files::ResourceFolder();
  FontFace::LoadLibrarySoon();
}

void Engine::ReadAhead(std::string scene) {
  RunState<ResourceStore>().folder = Files::ResourceFolder();
  // An empty name means the first scene; if there is none either, nothing is read ahead.
  if (scene.empty()) scene = Scenes::NameOf(0);
  if (scene.empty()) return;
  FontFace::LoadLibrarySoon();
  VorbisReader::LoadLibrarySoon();
  Sprite::ReadAtlasSoon();
  Resources::Prefetch("Scenes/" + scene);
}

Engine::~Engine() {
  // Set first, so that the quit steps see IsQuitting as true.
  Application::Quit();
  NotifyAll("the quit step", [](Component& component) { component.OnQuit(); });
  Leave();
  World::DestroyAll();
  // Destroyed objects are freed only at the end of a frame, and no other frame will come.
  FinishFrame();
}

void Engine::Frame(double seconds) {
  InputState& input = RunState<InputState>();
  // What a pause let go of is kept until a frame runs to see it.
  if (!Application::IsPaused()) input.BeginFrame();
  TakeInput();
  // Tested after the input, so a pause taken just now ends this frame and a resume lets it go on.
  if (Application::IsPaused()) return FinishFrame();

  Lifecycle& lifecycle = RunState<Lifecycle>();
  RoutineScheduler& routines = RunState<RoutineScheduler>();
  PhysicsScene& physics = RunState<PhysicsScene>();
  Animators& animators = RunState<Animators>();
  FrameTime::BeginFrame(seconds);
  Scenes::RunRequests();
  lifecycle.RunFirstFrames();

  // What OnFixedStep changes is in place for the physics step right after it, and the routines
  // resume to find that step's result.
  while (FrameTime::TakeFixedStep()) {
    input.BeginFixedStep();
    physics.ShowLatestStep();
    lifecycle.Run(Lifecycle::kFixedStep);
    physics.Step();
    routines.Resume(RoutineScheduler::Phase::FixedStep);
    input.EndFixedStep();
  }
  physics.ShowBetweenSteps();

  EventSystem::DispatchFrame();
  lifecycle.Run(Lifecycle::kUpdate);
  routines.Resume(RoutineScheduler::Phase::Update);
  animators.Advance();
  lifecycle.Run(Lifecycle::kAfterUpdate);
  animators.ShowLatecomers();
  Ui::LayOut();

  routines.Resume(RoutineScheduler::Phase::EndOfFrame);
  animators.ShowLatecomers();
  Screen::DrawFrame();

  // By now the frame's updates and routines have run, so a sound they started is picked up here.
  if (auto* sound = RunStateIfAny<SoundSystem>()) sound->Update(seconds);
  FinishFrame();
}

void Engine::TakeInput() {
  while (auto event = InputQueue::Pop()) {
    using enum InputEvent::Kind;
    // A repeat is a keystroke but no press, so the field hears it and nobody takes it for Back.
    if (EndsTyping(*event)) event->repeat = true;
    RunState<InputState>().Take(*event);
    if (event->kind == Pause || event->kind == Resume) SetPaused(event->kind == Pause);
    if (event->kind == Focus || event->kind == Blur) SetFocused(event->kind == Focus);
    if (event->kind == Quit) Application::Quit();
  }
}

void Engine::SetPaused(bool paused) {
  // exchange returns the old value, so a repeated pause or resume event tells the components
  // nothing.
  if (std::exchange(RunState<Application>().paused, paused) == paused) return;
  NotifyAll("the pause step", [&](Component& component) { component.OnPause(paused); });
  if (auto* sound = RunStateIfAny<SoundSystem>()) sound->SetPaused(paused);
  if (paused) Leave();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(RunState<Application>().focused, focused) == focused) return;
  NotifyAll("the focus step", [&](Component& component) { component.OnFocus(focused); });
  if (!focused) Leave();
}

void Engine::Leave() {
  // Listeners put their last state into the store here, so this must come before the commit.
  Application::OnLeaving().Raise();
  Preferences::CommitSoon();
}

void Engine::FinishFrame() {
  RunState<RoutineScheduler>().Sweep();
  RunState<Lifecycle>().FreeDestroyed();
}
