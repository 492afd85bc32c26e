// Moves SPRITES sprites for FRAMES frames, once through the scene graph and once in a bare SDL loop, and
// compares the two. Each run is a process of its own, so that start time and memory are its alone.

#include <SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>

#include "command_line/command_line.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_view.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/platform.h"

namespace {

constexpr int kWidth = 540, kHeight = 960, kSide = 64;
constexpr int kRounds = 5;

// Infinity lets the first run replace every figure in KeepBest.
struct Figures {
  double startMs = INFINITY, frameMs = INFINITY, megabytes = INFINITY;
};

// Unset gives the fallback, while 0, a negative number or text that is no number gives 1.
// TimeFrames can therefore divide by the count.
int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::max(1, std::atoi(text)) : fallback;
}

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The top left corner, with y down.
Vec2 PlaceOf(int sprite, int frame) {
  // Depends only on its arguments, so both loops move the sprites alike. Sprite 13 sways around x
  // = 481 % 476 = 5 and stays at y = 1183 % 896 = 287; y is at most 895, so a side of 64 still
  // ends within 960.
  return {sprite * 37 % 476 + 20 * std::sin(0.05f * frame + sprite), sprite * 91 % 896};
}

// Tests each pixel's middle against a radius of 32: pixel (0, 0) lies about 44.5 from the centre
// and is left as it was.
Picture Ball() {
  Picture ball(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (glm::length(Vec2(x, y) + 0.5f - kSide / 2.f) < kSide / 2.f) ball.At(x, y) = {242, 118, 107, 255};
  return ball;
}

// Starting ends with the first frame.
Figures TimeFrames(double begun, const std::function<void(int frame)>& draw) {
  // Frame 0 belongs to the start and is left out of the average: 300 further frames in 600 ms make
  // 2 ms each.
  const int frames = Setting("FRAMES", 300);
  draw(0);
  const double started = NowMs();
  for (int frame = 1; frame <= frames; ++frame) draw(frame);
  const double ended = NowMs();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {started - begun, (ended - started) / frames, usage.ru_maxrss / 1024.0};
}

Figures RunBare(int count) {
  // Taken before SDL is set up, so that opening the window and the renderer counts as starting.
  const double begun = NowMs();
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Sprites", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) throw std::runtime_error(SDL_GetError());
  const Picture ball = Ball();
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  SDL_UpdateTexture(texture, nullptr, ball.Data(), ball.Pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  // Lives outside the frame function, so that clearing it keeps its storage for the next frame.
  std::vector<SDL_Vertex> vertices;
  return TimeFrames(begun, [&](int frame) {
    SDL_PumpEvents();
    vertices.clear();
    for (int i = 0; i < count; ++i) {
      const Vec2 place = PlaceOf(i, frame);
      // Two triangles that share the diagonal from the top left to the bottom right, six vertices
      // a sprite. All sprites then go to SDL in a single call.
      for (const SDL_FPoint uv : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
        vertices.push_back({{place.x + uv.x * kSide, place.y + uv.y * kSide}, {255, 255, 255, 255}, uv});
    }
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    SDL_RenderPresent(renderer);
  });
}

Figures RunEngine(int count) {
  const double begun = NowMs();
  const TemporaryFolder data;
  PlatformOptions options;
  options.dataFolder = data.Path();
  options.viewSize = {kWidth, kHeight};
  options.vsync = false;
  Platform platform(options);
  Engine engine;

  // The window's top left corner is the origin, and a sprite's pixel covers one of the window's.
  Camera& camera = Node::Create("Camera").Add<Camera>();
  const Vec2 view = Vec2(kWidth, kHeight) / kPixelsPerUnit;
  // Centres the camera on the view, with y negative because the engine counts upwards. Dividing
  // the view's height by the height seen at distance 1 gives how far back to stand.
  camera.GetNode().SetPosition({view.x / 2, -view.y / 2, -view.y / camera.ViewSizeAt(1).y});
  const Sprite ball = Sprite::FromPicture(Ball(), {0, 1});
  std::vector<Node*> nodes;
  for (int i = 0; i < count; ++i) {
    nodes.push_back(&Node::Create("Ball"));
    nodes.back()->Add<SpriteView>().SetSprite(ball);
  }

  return TimeFrames(begun, [&](int frame) {
    platform.Poll();
    // PlaceOf works in pixels with y down, so y is negated and both are divided by kPixelsPerUnit.
    for (int i = 0; i < count; ++i)
      nodes[i]->SetLocalPosition({PlaceOf(i, frame) * Vec2(1, -1) / kPixelsPerUnit, 0});
    engine.Frame(1.0 / 60);
  });
}

// Forks without exec, so the child can call run directly and send the struct back as raw bytes,
// which the same program reads in the same layout.
Figures InOwnProcess(Figures (*run)(int), int count) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  Figures figures;
  const pid_t child = fork();
  if (child == 0) {
    figures = run(count);
    // _exit ends the child here, so it never returns into main's loop to start runs of its own.
    _exit(write(ends[1], &figures, sizeof figures) == sizeof figures ? 0 : 1);
  }
  // Without this, read would wait forever for a child that died before writing.
  close(ends[1]);
  const bool complete = read(ends[0], &figures, sizeof figures) == sizeof figures;
  close(ends[0]);
  // The child is collected before any throw, so a failed run leaves no zombie behind.
  waitpid(child, nullptr, 0);
  if (!complete) throw std::runtime_error("A run ended early");
  return figures;
}

// Takes each figure by itself, so the result may combine different rounds.
void KeepBest(Figures& best, const Figures& next) {
  best = {std::min(best.startMs, next.startMs), std::min(best.frameMs, next.frameMs),
          std::min(best.megabytes, next.megabytes)};
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App line(
      "Moves sprites, once through the scene graph and once in a bare SDL loop, each run in a process of "
      "its own, and compares their frame time, start time and memory.",
      "zukiholm-sprites");
  line.footer("SPRITES in the environment sets how many sprites move; 1000 otherwise.");
  if (const auto status = ReadCommandLine(line, argc, argv)) return *status;
  // Without a display SDL draws offscreen, but the final 0 keeps a driver that the user has
  // chosen. Set before any fork, so every run inherits it.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const int count = Setting("SPRITES", 1000);
  Figures bare, engine;
  // The two take turns, so a change in the machine's speed meanwhile touches both.
  for (int round = 0; round < kRounds; ++round) {
    KeepBest(bare, InOwnProcess(RunBare, count));
    KeepBest(engine, InOwnProcess(RunEngine, count));
  }

  fmt::print("{} sprites, best of {} runs each\n", count, kRounds);
  // The aims are only printed; nothing compares against them.
  fmt::print("frame   {:8.2f} ms, bare {:8.2f} ms: {:.2f} times (aim 1.15)\n", engine.frameMs, bare.frameMs,
             engine.frameMs / bare.frameMs);
  fmt::print("start   {:8.2f} ms, bare {:8.2f} ms: {:.2f} times (aim 1.30)\n", engine.startMs, bare.startMs,
             engine.startMs / bare.startMs);
  fmt::print("memory  {:8.2f} MB, bare {:8.2f} MB: {:.1f} MB more (aim 25)\n", engine.megabytes,
             bare.megabytes, engine.megabytes - bare.megabytes);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
