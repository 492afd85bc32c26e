/*
 * Moves a row of tiles left each frame and, when the leftmost has passed -backgroundSize, puts it
 * behind the rightmost; two indices track the ends, so the list needs at least one tile.
 */
#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"

// An endless backdrop: its tiles, listed from right to left, slide left and take turns at the far end.
class SimpleTiledParallax : public Component {
 public:
  static void Describe(Type<SimpleTiledParallax>& type) {
    using Self = SimpleTiledParallax;
    type.Field("speed", &Self::speed).Field("backgroundSize", &Self::backgroundSize);
    type.Field("backgrounds", &Self::backgrounds);
  }

  void OnFirstFrame() override { leftmostIndex = backgrounds.size() - 1; }

  void OnUpdate() override {
    for (const auto& tile : backgrounds)
      tile->SetPosition(tile->Position() - Vec3(speed * FrameTime::Delta(), 0, 0));
    Node& leftmost = *backgrounds.at(leftmostIndex);
    if (leftmost.Position().x >= -backgroundSize) return;
    // Placed relative to its neighbour and not at a fixed x, so overshoot opens no gap.
    leftmost.SetPosition(backgrounds[rightmostIndex]->Position() + Vec3(backgroundSize, 0, 0));
    rightmostIndex = leftmostIndex;
    // Steps back with wrap-around: for three tiles 2, 1, 0, then 2 again.
    leftmostIndex = (leftmostIndex + backgrounds.size() - 1) % backgrounds.size();
  }

 private:
  float speed = 3;
  float backgroundSize = 10;
  std::vector<Handle<Node>> backgrounds;
  size_t leftmostIndex = 0;
  size_t rightmostIndex = 0;
};

REGISTER_TYPE(SimpleTiledParallax);
