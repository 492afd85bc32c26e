/*
 * Checks debug lines and gizmos by reading pixels of the rendered screen. Each test draws a red
 * point marker around a blue wall, then samples one pixel on the wall and one beside it. Waiting
 * shows when the marker disappears.
 */
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/screen.h"
#include "platform/picture.h"
#include "support/engine_test.h"
#include "utility/debug/advanced_debug.h"
#include "utility/debug/advanced_gizmos.h"

using Vadu_Framework::AdvancedDebug;
using Vadu_Framework::AdvancedGizmos;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
constexpr Pixel kLine{255, 0, 0, 255}, kWall{0, 0, 255, 255};

// A blue wall two units wide stands in the middle of the view.
class DebugDrawing : public EngineTest {
 public:
  DebugDrawing() {
    // The camera looks along positive z, so 2 is behind the wall and -2 in front of it.
    Node::Create("Camera").Add<Camera>().GetNode().SetPosition({0, 0, -27});
    Spawn("LineView: {points: [[0, -3], [0, 3]], width: 2, color: '#0000ff'}");
  }

  static Pixel OnWall() { return Screen::Capture().At(290, 480); }
  static Pixel BesideWall() { return Screen::Capture().At(400, 480); }
};

TEST_F(DebugDrawing, OnlyNearerThingsHideADepthTestedLine) {
  const struct {
    float z;
    bool depthTest;
    // At equal depth, z 0, the line wins over the wall.
    Pixel onWall;
  } cases[] = {{2, true, kWall}, {2, false, kLine}, {-2, true, kLine}, {0, true, kLine}};
  for (const auto& [z, depthTest, onWall] : cases) {
    SCOPED_TRACE(z);
    AdvancedDebug::Point({0, 0, z}, kRed, 8, 1, depthTest);
    Wait(0.5);
    EXPECT_EQ(OnWall(), onWall);
    EXPECT_EQ(BesideWall(), kLine);
    // The marker lasts 1 second: it still shows at 0.5 and is gone at 1.1, leaving the view clear
    // for the next case.
    Wait(0.6);
    EXPECT_NE(BesideWall(), kLine);
  }
}

TEST_F(DebugDrawing, AGizmoShowsOnTopForOneFrameAndLeavesTheOverlayColour) {
  DebugLines::SetOverlayColor(kGreen);
  // Behind the wall, yet visible, because gizmos ignore depth.
  AdvancedGizmos::Point({0, 0, 2}, kRed, 8);
  EXPECT_EQ(DebugLines::OverlayColor(), kGreen);
  EXPECT_EQ(OnWall(), kLine);
  Frames();
  EXPECT_EQ(OnWall(), kWall);
}

}  // namespace
