#include "app/game_run.h"

#include <chrono>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/guard.h"
#include "engine/core/scenes.h"
#include "engine/data/resources.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/local_notifications.h"
#include "services/privacy/ccpa.h"

namespace {

// With vsync at or below the cap, the display sets the pace. Some drivers stop waiting for it while the
// window is covered, so even then a frame takes half of its time.
double ShortestFrame() {
  const int cap = Application::FrameRateCap() > 0 ? Application::FrameRateCap() : Window::RefreshRate();
  return Window::HasVsync() && Window::RefreshRate() <= cap ? 0.5 / Window::RefreshRate() : 1.0 / cap;
}

// The first scene is read while the window opens.
PlatformOptions ReadingAhead(PlatformOptions options, const std::string& scene) {
  options.whileWindowOpens = [scene, then = std::move(options.whileWindowOpens)] {
    Engine::ReadAhead(scene);
    if (then) then();
  };
  return options;
}

}  // namespace

GameRun::GameRun(const PlatformOptions& options, const std::string& scene)
    : platform(ReadingAhead(options, scene)) {
  const std::string first = scene.empty() ? Scenes::NameOf(0) : scene;
  if (first.empty()) throw StartError("The game's resources are not in " + Files::ResourceFolder().string());
  if (!Resources::Load<Node>("Scenes/" + first)) throw StartError("There is no scene called " + first);
  DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
  Scenes::Load(first);
}

void GameRun::Step(double seconds) {
  Clock::Advance(seconds);
  Guarded("a web reply", nullptr, [&] { platform.Poll(); });
  LocalNotifications::DeliverDue(Application::IsPaused());
  engine.Frame(seconds);
  LocalNotifications::Keep();
}

void GameRun::Play() {
  double previous = Clock::RealSeconds();
  while (!Application::IsQuitting()) {
    if (Application::IsPaused()) Guarded("a web reply", nullptr, [&] { platform.Wait(); });
    const double start = Clock::RealSeconds();
    Step(start - std::exchange(previous, start));
    std::this_thread::sleep_for(
        std::chrono::duration<double>(start + ShortestFrame() - Clock::RealSeconds()));
  }
}
