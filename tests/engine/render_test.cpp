/*
 * Draws small scenes and checks the pixels that come back, along with draw calls, errors and which
 * textures are uploaded. The base fixture writes a tiny atlas into a temporary folder and makes
 * that the resource folder before a sprite is looked up; tests then add nodes, capture the screen
 * and map world or screen points to pixels of the capture. A second fixture adds pages that are
 * slow to decode, for the tests of decoding ahead, uploading and letting go. Capturing is what
 * draws a frame, so the order of captures, waits and scene changes is part of what most of those
 * tests check.
 */
#include <SDL.h>
#include <fmt/format.h>

#include <thread>

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/work_notes.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "engine/render/texture.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "support/engine_test.h"

// GoogleTest finds this by argument-dependent lookup, which does not search an unnamed namespace,
// so it has to stand outside the one below. A failed comparison then shows kRed as #ff0000ff.
static void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Allows each colour channel to be off by 4, for results that went through blending or filtering:
// a wanted 128 accepts 124 to 132. Alpha is not compared.
MATCHER_P(IsNear, wanted, "") {
  return std::abs(arg.r - wanted.r) <= 4 && std::abs(arg.g - wanted.g) <= 4 &&
         std::abs(arg.b - wanted.b) <= 4;
}

// Lets a test paint an overlay with a lambda. The function runs again at each draw, so whatever it
// captures by reference must live until the node is destroyed or the last frame is drawn.
class PaintedOverlay : public Drawable {
 public:
  explicit PaintedOverlay(std::function<void(Painter&)> paint) : paint(std::move(paint)) {}
  bool IsOverlay() const override { return true; }
  void Draw(Painter& painter) override { paint(painter); }

 private:
  std::function<void(Painter&)> paint;
};

// Nothing is clipped here: the area must lie wholly inside the picture.
void Paste(Picture& picture, PixelRect area, Pixel color) {
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x) picture.At(area.x + x, area.y + y) = color;
}

// The view is 540 x 960, so a world unit at z = 0 covers 50 pixels. Every sprite is one unit square, and the
// half-size page is grey where the full one is white, to tell which was drawn.
class RenderTest : public EngineTest {
 public:
  RenderTest() {
    // Each sprite is 100 pixels square and is painted with 4 more on each side, hence 108.
    // Filtering at a sprite's edge then reads its own colour instead of the empty page around it.
    Picture page(512, 128);
    Paste(page, {0, 0, 108, 108}, kWhite);
    // "frame": a red border, a blue top border, a green middle.
    Paste(page, {124, 0, 108, 108}, kRed);
    // The 24 rows are the 4 of margin and the 20 of the top border. The green starts at 148, which
    // is 128 + 20, and is 60 wide, the 100 of the sprite less a border of 20 on either side.
    Paste(page, {124, 0, 108, 24}, kBlue);
    Paste(page, {148, 24, 60, 60}, kGreen);
    Paste(page, {256, 0, 108, 108}, kWhite);
    Picture half = page.Rescaled(256, 64);
    // Only the probe's square is repainted, at half its place and size on the full page. "white"
    // stays white on both pages, so tests that use it see the same colour whichever page is drawn.
    Paste(half, {128, 0, 54, 54}, {128, 128, 128, 255});
    std::filesystem::create_directory(art.Path() / "atlas");
    // "white" and "probe" have their pivot in the middle, "frame" at its lower left corner.
    // "frame" also has borders of 20 pixels, which the slicing test relies on.
    Files::Write(art.Path() / "atlas/index.txt",
                 "white page 4 4 100 100 100 100 0.5 0.5 0 0 0 0\n"
                 "frame page 128 4 100 100 100 100 0 0 20 20 20 20\n"
                 "probe page 260 4 100 100 100 100 0.5 0.5 0 0 0 0\n");
    Files::Write(art.Path() / "atlas/page.pixels", page.EncodePacked());
    Files::Write(art.Path() / "atlas/page.half.pixels", half.EncodePacked());
    Files::SetResourceFolder(art.Path());
    // From 27 units away the view is 10.8 units wide and 19.2 high at z = 0, so a point more than
    // 5.4 to either side of the middle is out of sight.
    camera.GetNode().SetPosition({0, 0, -27});
  }

  // Passing {} as the colour gives opaque white, which shows a texture's own colours unchanged.
  // Squares at the same place, depth and order are painted in tree order, so a later one covers an
  // earlier one.
  Node& Square(Color color, Vec3 position = Vec3(0), int order = 0, Node* parent = nullptr) {
    SpriteView& view = Node::Create("Square", parent).Add<SpriteView>();
    view.SetSprite(Sprite::Named("white"));
    view.SetColor(color);
    view.SetOrder(order);
    view.GetNode().SetPosition(position);
    return view.GetNode();
  }

  // Screen points count y up from the bottom, picture rows count down from the top. In a picture
  // 960 high, y = 950 is row 9. The point must lie inside the picture.
  static Pixel OnScreen(const Picture& shot, Vec2 point) {
    return shot.At(static_cast<int>(point.x), shot.Height() - 1 - static_cast<int>(point.y));
  }
  // Uses the camera as it stands at the time of the call, so a camera moved after the capture
  // would give the wrong pixel. World (1, 2) is screen (320, 580) and row 379.
  Pixel At(const Picture& shot, Vec2 world) const {
    return OnScreen(shot, camera.WorldToScreen(Vec3(world, 0)));
  }
  // Draws a new frame at each call, so it also moves uploads and releases along. Several tests
  // call it just for that and drop the pixel. The fixed point is the middle of a view of 540 x 960
  // and of no other size.
  Pixel Centre() const { return Screen::Capture().At(270, 480); }

  const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
  TemporaryFolder art;
  Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(RenderTest, HeadlessFramesOpenNoWindow) {
  const Node& square = Square(red);
  // The target gives the camera something to draw into while the frames run, and still SDL's video
  // must not be started.
  camera.target = Texture::Target(8, 8);
  Frames(2);
  EXPECT_EQ(square.Get<SpriteView>()->LocalBounds(), Rect::Around(Vec2(0), Vec2(1)));
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

// Starts listening and hands over the notes gathered since the last call, leaving the list empty.
// A test therefore calls it once before the work it watches, to drop what came earlier, and once
// after. The list is static because the listener outlives the call and captures nothing.
std::vector<std::string> AtlasNotes() {
  static std::vector<std::string> notes;
  WorkNotes::Listen([](std::string_view kind, std::string_view name, const Object*) {
    if (name == "the atlas index") notes.push_back(fmt::format("{} {}", kind, name));
  });
  return std::exchange(notes, {});
}

TEST_F(RenderTest, TheIndexIsReadOnceAtTheFirstLookUp) {
  AtlasNotes();
  EXPECT_EQ(Sprite::Named("frame").Size(), Vec2(100, 100));
  EXPECT_EQ(Sprite::Named("white").Size(), Vec2(100, 100));
  EXPECT_THAT(AtlasNotes(), testing::ElementsAre("read the atlas index"));
}

TEST_F(RenderTest, AnIndexReadAheadLooksUpTheSameWithoutReadingItHere) {
  AtlasNotes();
  // Asking twice must not lead to a second read.
  Sprite::ReadAtlasSoon();
  Sprite::ReadAtlasSoon();
  const Sprite frame = Sprite::Named("frame");
  EXPECT_EQ(frame.Size(), Vec2(100, 100));
  EXPECT_EQ(frame.Slices().left, 20);
  EXPECT_EQ(Sprite::Named("white").Size(), Vec2(100, 100));
  ExpectError("There is no sprite called \"nowhere\"");
  EXPECT_EQ(Sprite::Named("nowhere").Size(), Vec2(0));
  // A look up that comes before the worker is done leaves a "wait for" note, and one that comes
  // later leaves none. Each also holds for an empty list, so both timings pass, while a "read"
  // note would fail.
  EXPECT_THAT(AtlasNotes(), testing::Each(testing::StartsWith("wait for")));
}

TEST_F(RenderTest, PixelsPointsAndRaysAgree) {
  // At 50 pixels to the unit, (1, 2) lies 50 right of and 100 above the middle at (270, 480). The
  // third number is the distance in front of the camera.
  EXPECT_NEAR(glm::distance(camera.WorldToScreen({1, 2, 0}), {320, 580, 27}), 0, 0.1);
  // The camera's own position has no direction to be projected along; it is expected at the middle
  // of the view with depth 0, not at an endless or undefined point.
  EXPECT_EQ(camera.WorldToScreen({0, 0, -27}), Vec3(270, 480, 0));

  // A point off every axis and a camera turned about all three make a swapped axis or a wrong sign
  // show up, which a point straight ahead would hide.
  const Vec3 point(2, -3, 4);
  Square(red, point);
  camera.GetNode().SetLocalEuler({5, 3, 20});
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_EQ(OnScreen(Screen::Capture(), onScreen), kRed);
    // The depth from WorldToScreen has to be handed back, since a pixel alone stands for a whole
    // line of points.
    EXPECT_NEAR(glm::distance(camera.ScreenToWorld(onScreen, onScreen.z), point), 0, 1e-3);
    const Camera::Ray ray = camera.RayThrough(onScreen);
    EXPECT_NEAR(glm::distance(glm::normalize(point - ray.origin), ray.direction), 0, 1e-4);
  }
}

TEST_F(RenderTest, SortsByLayerOrderDepthAndGroupAsHitsAreRanked) {
  Node& group = Node::Create("Group");
  Node& inner = Node::Create("Inner", &group);
  Node& first = Square(red, Vec3(0), 0, &inner);
  Node& second = Square(green);
  // Checks the painted pixel and the rank from DrawOrder together, so that what is seen on top is
  // also what a hit would pick first. The front node must be one of the two, as it is told apart
  // by its address.
  const auto expectInFront = [&](const Node& front, const char* why) {
    EXPECT_EQ(Centre(), &front == &first ? kRed : kGreen) << why;
    EXPECT_EQ(DrawOrder::Of(first, camera) > DrawOrder::Of(second, camera), &front == &first) << why;
  };

  // The steps build on each other: nothing is undone, and each change overturns the result before
  // it by a stronger rule. Taken out of order they would no longer prove which rule wins.
  expectInFront(second, "later in the tree");
  // The camera looks from z = -27, so moving the second to z = 1 puts it farther away.
  second.SetPosition({0, 0, 1});
  expectInFront(first, "nearer");
  second.Get<Drawable>()->SetOrder(5);
  expectInFront(second, "higher order");
  first.Get<Drawable>()->SetSortingLayer(1);
  expectInFront(first, "higher layer");
  // Inside a group the square's own layer 1 no longer counts against the outside. The group stands
  // for it with order -1, which loses to the second square's 5.
  inner.Add<SortingGroup>().SetOrder(-1);
  expectInFront(second, "its group's order");
  // The outer group now speaks for everything inside it, so its 6 beats 5 although the inner group
  // still has -1. Switching it off brings the inner -1 back.
  group.Add<SortingGroup>().SetOrder(6);
  expectInFront(first, "the outer group's order");
  group.Get<SortingGroup>()->SetEnabled(false);
  expectInFront(second, "the outer group is off");
}

TEST_F(RenderTest, MergesWhatSharesAPageAndSkipsWhatCannotBeSeen) {
  // One square for each reason to be skipped: beside the view, behind the camera, too far away,
  // inactive, and on a layer the mask leaves out. A mask of 1 has just bit 0 set, so layer 3 is
  // not drawn.
  Square(red, {40, 0, 0});
  Square(red, {0, 0, -30});
  Square(red, {0, 0, 2000});
  Square(red).SetActive(false);
  Square(red).SetLayer(3);
  camera.cullingMask = 1;
  EXPECT_EQ(Centre(), kBlack);
  EXPECT_EQ(Screen::DrawCalls(), 0);

  // The last square, i = 19, is green and lies on top. Different colours must not split the batch,
  // so all twenty go out in one draw call.
  for (int i = 0; i < 20; ++i) Square(i % 2 ? green : blue);
  EXPECT_EQ(Centre(), kGreen);
  EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST_F(RenderTest, SlicesTilesAndMirrorsAboutThePivot) {
  // The pivot at the lower left makes the sprite span (0, 0) to (4, 2.5). Borders keep their 20
  // pixels, 0.2 units, however large the sprite is: x = 0.3 is already green, whereas a plainly
  // stretched border would be 0.8 wide and still red there.
  SpriteView& view = *Spawn("SpriteView: {sprite: frame, size: [4, 2.5]}").Get<SpriteView>();
  Picture shot = Screen::Capture();
  EXPECT_EQ(At(shot, {0.1, 1}), kRed);
  EXPECT_EQ(At(shot, {0.3, 1}), kGreen);
  EXPECT_EQ(At(shot, {2, 2.4}), kBlue);
  EXPECT_EQ(At(shot, {-0.1, 1}), kBlack);

  // Mirroring about the pivot moves the sprite to x = -4 to 0. Tiles are one unit high, so y = 0.9
  // lies in the first row's blue border, and y = 2.4 is 0.4 up the third row, in the green. That
  // row ends at 2.5 with its top half cut off.
  view.fill = SpriteFill::Tiled;
  view.flipX = true;
  shot = Screen::Capture();
  EXPECT_EQ(At(shot, {-2.5, 0.9}), kBlue);
  EXPECT_EQ(At(shot, {-2.5, 2.4}), kGreen) << "the last row is cut, not squeezed";
  EXPECT_EQ(At(shot, {-2.5, 2.6}), kBlack);
  EXPECT_EQ(view.WorldBounds(), (Rect{{-4, 0}, {0, 2.5}}));
}

TEST_F(RenderTest, TintsMultiplyDownTheTreeAndLightAdds) {
  Node& dusk = Spawn("Tint: '#ff8080'");
  // Yellow times #ff8080 is (1, 0.5, 0), and half alpha over black leaves (128, 64, 0). The
  // additive blue square after it adds 255 to blue and leaves the other channels alone.
  Square({1, 1, 0}, Vec3(0), 0, &dusk).Add<Tint>().SetAlpha(0.5f);
  EXPECT_THAT(Centre(), IsNear(Pixel{128, 64, 0}));
  Square(blue).Get<SpriteView>()->additive = true;
  EXPECT_THAT(Centre(), IsNear(Pixel{128, 64, 255}));
}

TEST_F(RenderTest, SelfLitKeepsItsOwnColourButFadesWithItsParent) {
  // The parent is dark blue at half alpha. If its colour were multiplied in, the lamp's orange
  // would turn black; with just the alpha passed down, (255, 128, 0) fades to (128, 64, 0).
  Node& night = Spawn("Tint: '#00008080'");
  Node& lamp = Spawn("{Tint: '#ff8000', SelfLit: {}}", &night);
  Square({1, 1, 1}, Vec3(0), 0, &lamp);
  EXPECT_THAT(Centre(), IsNear(Pixel{128, 64, 0}));
}

TEST_F(RenderTest, SoftEdgesStayBrightAndUpdatesShow) {
  // The clear colour is white here, so an edge darkened by the transparent pixels around the dot
  // cannot hide against the background.
  camera.clearColor = {};
  Picture dot(3, 3);
  dot.At(1, 1) = kWhite;
  const auto texture = Texture::FromPicture(dot);
  SpriteView& view = *Square({}).Get<SpriteView>();
  view.SetSprite(Sprite::FromTexture(texture));
  view.size = Vec2(6);
  const Picture shot = Screen::Capture();
  // Each of the three texels covers 2 units, so (1, 0) lies on the border between the dot and its
  // neighbour and (1, 1) on the corner of four, where filtering mixes the most.
  EXPECT_THAT(At(shot, {1, 0}), IsNear(kWhite));
  EXPECT_THAT(At(shot, {1, 1}), IsNear(kWhite));

  texture->Update(1, 1, Picture(5, 5, kRed));
  EXPECT_THAT(Centre(), IsNear(kRed));
}

// Glyph pages, films and the wipe are blank textures: once drawn, their updates go straight to the card, and
// no copy of their pixels is kept.
TEST_F(RenderTest, ABlankTextureUpdatesOnTheCardOnceDrawn) {
  camera.clearColor = {};
  const auto texture = Texture::Blank(4, 4);
  // Written before the first draw, this covers the two left columns and has to reach the card with
  // it. A column is 1.5 units wide, so x = -1.5 lies between two red columns and x = 1.5 between
  // two empty ones, and filtering mixes like with like.
  texture->Update(0, 0, Picture(2, 4, kRed));
  SpriteView& view = *Square({}).Get<SpriteView>();
  view.SetSprite(Sprite::FromTexture(texture));
  view.size = Vec2(6);
  Picture shot = Screen::Capture();
  EXPECT_THAT(At(shot, {-1.5f, 0}), IsNear(kRed));
  EXPECT_THAT(At(shot, {1.5f, 0}), testing::Not(IsNear(kBlue)));

  // Partly outside, as a glyph row or a film frame never is, but cut to the texture all the same.
  texture->Update(2, -1, Picture(4, 6, kBlue));
  // Of columns 2 to 5 and rows -1 to 4, columns 2 and 3 and rows 0 to 3 remain. The red half must
  // be left as it was.
  shot = Screen::Capture();
  EXPECT_THAT(At(shot, {-1.5f, 0}), IsNear(kRed));
  EXPECT_THAT(At(shot, {1.5f, 0}), IsNear(kBlue));
  ExpectError("only on the card");
  EXPECT_TRUE(texture->Read().IsEmpty());
}

// Until drawn, a blank holds only the rows from its top down to the lowest written, which the glyph pages
// keep short; the rest is clear, on the card as well.
TEST_F(RenderTest, ABlankTextureIsClearBelowTheRowsWritten) {
  // Rows 0 and 1 come from the picture and the update writes rows 4 and 5. That leaves two kinds
  // of empty row: 2 and 3 lie between written ones, 6 and 7 below them all, and both must read as
  // clear.
  const auto texture = Texture::Blank(4, 8, Picture(4, 2, kRed));
  texture->Update(1, 4, Picture(2, 2, kGreen));
  const Picture whole = texture->Read();
  ASSERT_EQ(whole.Width(), 4);
  ASSERT_EQ(whole.Height(), 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Pixel wanted = y < 2                                 ? kRed
                           : y >= 4 && y < 6 && x >= 1 && x <= 2 ? kGreen
                                                                 : Pixel{255, 255, 255, 0};
      EXPECT_EQ(whole.At(x, y), wanted) << x << ", " << y;
    }
  }

  camera.clearColor = blue;
  SpriteView& view = *Square({}).Get<SpriteView>();
  view.SetSprite(Sprite::FromTexture(texture));
  view.size = Vec2(6);
  const Picture shot = Screen::Capture();
  // A row is 0.75 units high, counted down from y = 3. So 2.5 is in row 0, -0.75 between the green
  // rows 4 and 5, and -2.7 in row 7, where the blue clear colour shows through.
  EXPECT_THAT(At(shot, {0, 2.5f}), IsNear(kRed));
  EXPECT_THAT(At(shot, {0, -0.75f}), IsNear(kGreen));
  EXPECT_THAT(At(shot, {0, -2.7f}), IsNear(kBlue));
}

TEST_F(RenderTest, PagesSuitTheViewAndGoWhenUnused) {
  Node& probe = Spawn("SpriteView: probe");
  const Texture& page = *Sprite::Named("probe").GetTexture();
  // Grey is the probe's colour on the half-size page, so 128 shows which file was used. One frame
  // without the probe does not release the page, a wait of 20 does, and showing the probe again
  // loads it anew.
  EXPECT_EQ(Centre().r, 128);
  probe.SetActive(false);
  Centre();
  EXPECT_TRUE(page.IsUploaded());
  Wait(20);
  Centre();
  EXPECT_FALSE(page.IsUploaded());
  probe.SetActive(true);
  EXPECT_EQ(Centre().r, 128);
}

TEST_F(RenderTest, TallViewsUseFullPages) {
  Window::Open(true, PixelSize{720, 1280}, false);
  Spawn("SpriteView: probe");
  EXPECT_EQ(Screen::Capture().At(360, 640), kWhite);
}

class PrefetchTest : public RenderTest {
 public:
  PrefetchTest() {
    // Slow to decode, and first in the worker's queue, so that whatever follows it is asked for before it is
    // ready.
    Picture noise(1024, 1024);
    // A fixed seed gives the same noise in each run. Unsigned overflow wraps by definition, and
    // the high bytes are taken because the low bits of such a generator repeat after few steps.
    uint32_t state = 1;
    for (int y = 0; y < noise.Height(); ++y)
      for (int x = 0; x < noise.Width(); ++x) {
        state = state * 1664525 + 1013904223;
        noise.At(x, y) = {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16), 0, 255};
      }
    noise.Save(art.Path() / "atlas/noise.png");
    Files::Write(art.Path() / "atlas/noise.pixels", noise.EncodePacked());
    // Each line names a resource and then the pages it needs. The noise comes before the probe's
    // page, so the latter has something slow ahead of it; no picture is written for the ghost
    // page.
    Files::Write(art.Path() / "atlas/reach.txt",
                 "Scene/Probe noise page\n"
                 "Scene/Ghost ghost page\n");
  }

  static void Prefetch(std::string_view resource) { RunState<Atlas>().Prefetch(resource); }
};

TEST_F(PrefetchTest, APageAskedForBeforeItIsDecodedWaitsForTheSamePixels) {
  // Each is prefetched for the first view; the second is taller, so it needs the other file after all.
  for (const auto& [size, wanted] :
       {std::pair{PixelSize{540, 960}, Pixel{128, 128, 128, 255}}, {PixelSize{720, 1280}, kWhite}}) {
    SCOPED_TRACE(size.height);
    // Each round starts from the smaller view, so that the half-size file is the one prefetched
    // before the size may change.
    Window::Open(true, PixelSize{540, 960}, false);
    const auto slow = Texture::FromFile(art.Path() / "atlas/noise.png");
    const auto page =
        Texture::FromFile(art.Path() / "atlas/page.pixels", art.Path() / "atlas/page.half.pixels");
    slow->Prefetch();
    page->Prefetch();
    Window::Open(true, size, false);
    // The pivot brings the point 0.6 across the texture to the middle of the view. That is 307 of
    // 512, inside the probe's 256 to 364, and 154 of 256 on the half page, inside 128 to 182.
    SpriteView& view = *Square({}).Get<SpriteView>();
    // Both files have the probe's colour there.
    view.SetSprite(Sprite::FromTexture(page, {0.6f, 0.5f}));
    view.size = Vec2(6);
    EXPECT_EQ(Screen::Capture().At(size.width / 2, size.height / 2), wanted);
    // Without this the first round's square would still be in the scene when the second is
    // captured.
    view.GetNode().Destroy();
  }
}

TEST_F(PrefetchTest, APictureNeededBeforeTheWorkerReachesItDoesNotWaitBehindTheOthers) {
  // Twelve slow pictures are queued first, so a thirteenth taken in turn could come out only after
  // all of them were done.
  std::vector<std::shared_ptr<PictureDecoding>> ahead(12);
  for (auto& decoding : ahead) decoding = PictureDecoding::Start(art.Path() / "atlas/noise.png");
  const std::optional<Picture> page = PictureDecoding::Start(art.Path() / "atlas/page.pixels")->Take();
  const std::optional<Picture> alone = Picture::Load(art.Path() / "atlas/page.pixels");
  ASSERT_TRUE(page && alone);
  EXPECT_EQ(*page, *alone);
  // Counted before the last of them is taken below, as that waits for it. Fewer than twelve done
  // means the small page did not wait for the whole queue.
  EXPECT_LT(std::ranges::count_if(ahead, [](const auto& decoding) { return decoding->IsDone(); }), 12);
  // Those ahead still come out whole.
  EXPECT_EQ(ahead.back()->Take()->Width(), 1024);
}

TEST_F(PrefetchTest, AMissingPageIsOneErrorAndNoCrash) {
  // Asking again for a page that failed must not report it again, so the errors are counted by
  // file name. The same goes for a texture that fails in Prefetch and is then uploaded, which
  // yields null.
  ExpectError("Cannot read the picture");
  Prefetch("Scene/Ghost");
  Prefetch("Scene/Ghost");
  EXPECT_EQ(ErrorsHolding("ghost.pixels"), 1);
  const auto lost = Texture::FromFile(art.Path() / "atlas/lost.png");
  lost->Prefetch();
  EXPECT_EQ(lost->Upload(), nullptr);
  EXPECT_EQ(ErrorsHolding("lost.png"), 1);
  // The page beside it in the list is still there.
  Spawn("SpriteView: probe");
  EXPECT_EQ(Centre().r, 128);
}

TEST_F(PrefetchTest, PagesNobodyDrawsGoAsOthersDoAndTheRunCanEndMidway) {
  // Those let go of at once are skipped or thrown away.
  for (int i = 0; i < 3; ++i) Texture::FromFile(art.Path() / "atlas/noise.png")->Prefetch();
  Prefetch("Scene/Probe");
  const Texture& page = *Sprite::Named("probe").GetTexture();
  // Nothing in the scene draws the probe, so the page can arrive only through the prefetch.
  // Sleeping gives the worker real time, drawing gives the finished page a chance to be uploaded,
  // and the limit of 500 rounds, about five seconds of sleep, keeps a failure from hanging the
  // run.
  for (int frame = 0; frame < 500 && !page.IsUploaded(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Centre();
  }
  EXPECT_TRUE(page.IsUploaded());
  Wait(20);
  Centre();
  EXPECT_FALSE(page.IsUploaded());
  Spawn("SpriteView: probe");
  EXPECT_EQ(Centre().r, 128);

  // The test's own pointer keeps the texture alive past the end of the run, with its decoding
  // possibly still under way.
  const auto held = Texture::FromFile(art.Path() / "atlas/noise.png");
  held->Prefetch();
  Restart();
  EXPECT_FALSE(held->IsUploaded());
}

TEST_F(PrefetchTest, WhatAChangeLeavesBehindGoesBeforeTheNextFrameMakesItsOwn) {
  const auto page = [&](const char* name) { return Texture::FromFile(art.Path() / "atlas" / name); };
  const auto older = page("noise.png"), gone = page("noise.pixels"), kept = page("page.pixels");
  // This reads the same file as the older one but is a texture of its own: at the end one of them
  // is gone and the other is still uploaded.
  const auto asked = page("noise.png"), added = page("page.half.pixels");
  const auto show = [&](const std::shared_ptr<Texture>& texture, float x) -> Node& {
    SpriteView& view = *Square({}, {x, 0, 0}).Get<SpriteView>();
    view.SetSprite(Sprite::FromTexture(texture));
    return view.GetNode();
  };
  // Draws until the texture has arrived or the rounds run out, and tells which it was.
  const auto uploaded = [&](const std::shared_ptr<Texture>& texture) {
    for (int frame = 0; frame < 500 && !texture->IsUploaded(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Centre();
    }
    return texture->IsUploaded();
  };
  // Asked for before the previous change, and not drawn since: it belongs to none.
  older->Prefetch();
  ASSERT_TRUE(uploaded(older));
  // Moves the clock on, so that what was asked for above lies before the time taken next. The
  // times are what divide one change from another.
  Frames();

  // What the previous change asked for.
  const double previous = FrameTime::Real();
  gone->Prefetch();
  kept->Prefetch();
  Node& left = show(gone, 0);
  show(kept, 2);
  Centre();
  ASSERT_TRUE(gone->IsUploaded() && kept->IsUploaded());

  // Without a change, what is no longer drawn waits out its idle time.
  left.SetActive(false);
  // Shows that the release further down comes from ReleaseLeftBehind and not from merely being
  // hidden.
  Frames();
  Centre();
  EXPECT_TRUE(gone->IsUploaded());

  // This change: the old view goes, a new one comes, and something to be drawn later is asked for.
  Frames();
  const double since = FrameTime::Real();
  asked->Prefetch();
  left.Destroy();
  Node& made = show(added, -2);
  // Empty until the overlay is painted, so a frame that never reached it fails the test just as
  // one that found the old page still uploaded. The overlay looks while the frame is being drawn,
  // which proves that the old page goes first and both sets are not held at once.
  std::optional<bool> goneWhileDrawing;
  Node::Create("Overlay").Add<PaintedOverlay>([&](Painter&) { goneWhileDrawing = !gone->IsUploaded(); });
  Sprite::ReleaseLeftBehind(previous, since);
  Centre();
  EXPECT_EQ(goneWhileDrawing, true);
  EXPECT_FALSE(gone->IsUploaded());
  // Each stays for its own reason: one is still drawn, one is new in this frame, and one was asked
  // for before the span from previous to since.
  EXPECT_TRUE(kept->IsUploaded() && added->IsUploaded() && older->IsUploaded());
  EXPECT_TRUE(uploaded(asked));
  Frames();
  Centre();
  EXPECT_TRUE(asked->IsUploaded());

  // The next change: what this one made as it was drawn, and what it asked for, belong to it.
  made.Destroy();
  Frames();
  // The second change's start now opens the span. The two textures first wanted in it are no
  // longer drawn and go, while the older one still belongs to no change that is being cleared.
  Sprite::ReleaseLeftBehind(since, FrameTime::Real());
  Centre();
  EXPECT_FALSE(added->IsUploaded() || asked->IsUploaded());
  EXPECT_TRUE(kept->IsUploaded() && older->IsUploaded());
}

TEST_F(PrefetchTest, PagesAboutToBeDrawnAreDecodedAheadAndKeptWhileNearOrHeld) {
  const auto page = [&](const char* name) { return Texture::FromFile(art.Path() / "atlas" / name); };
  const auto beside = page("noise.pixels"), far = page("noise.png");
  // What a script is about to show, wherever it is.
  const auto held = page("page.half.pixels");
  // Held until LetGo below. This page has no sprite in the scene, so the hold alone has to bring
  // it in and keep it.
  held->Hold();
  const auto place = [&](auto& view, const std::shared_ptr<Texture>& texture, float x) -> Node& {
    view.sprite = Sprite::FromTexture(texture);
    view.size = Vec2(1);
    view.GetNode().SetPosition({x, 0, 0});
    return view.GetNode();
  };
  // The view reaches 5.4 units either side. One just past its edge is ready before it is drawn; what is a
  // view or more away is not.
  Node& moving = place(Node::Create("Beside").Add<SpriteView>(), beside, 7);
  place(Node::Create("Far").Add<SpriteView>(), far, 20);
  const auto ready = [&] { return beside->IsUploaded() && held->IsUploaded(); };
  for (int frame = 0; frame < 500 && !ready(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Centre();
  }
  EXPECT_TRUE(ready());
  EXPECT_EQ(Centre(), kBlack);

  // They stay while they are near or held, undrawn, well past the idle time.
  Wait(20);
  Centre();
  EXPECT_TRUE(ready());
  EXPECT_FALSE(far->IsUploaded());

  // Far out of reach and no longer held, both pages lose what kept them, and the usual idle time
  // applies again.
  moving.SetPosition({30, 0, 0});
  held->LetGo();
  Wait(20);
  Centre();
  EXPECT_FALSE(beside->IsUploaded() || held->IsUploaded());
}

TEST_F(PrefetchTest, ALargePageUploadsWholeThoughItIsLetGoOfBandByBand) {
  // Stripes that do not line up with the bands it is sent in, nor with pages of memory.
  Picture stripes(1024, 1000);
  // Neighbouring stripes differ by 20 in red and in green, well over the 4 that IsNear allows, so
  // a band that is missing or misplaced cannot pass for its neighbour.
  const auto colourOf = [](int stripe) {
    return Pixel{static_cast<uint8_t>(40 + stripe * 20), static_cast<uint8_t>(250 - stripe * 20), 90, 255};
  };
  for (int stripe = 0; stripe < 10; ++stripe) Paste(stripes, {0, stripe * 100, 1024, 100}, colourOf(stripe));
  Files::Write(art.Path() / "atlas/stripes.pixels", stripes.EncodePacked());
  SpriteView& view = Node::Create("Stripes").Add<SpriteView>();
  view.sprite = Sprite::FromTexture(Texture::FromFile(art.Path() / "atlas/stripes.pixels"));
  // Fills the view exactly, so texture rows map to screen rows at 960 / 1000. The middle of stripe
  // 0, row 50, is at 48, and that of stripe 9 at 912. Both count from the top, so nothing is
  // flipped.
  view.size = {10.8f, 19.2f};
  const Picture shot = Screen::Capture();
  for (int stripe = 0; stripe < 10; ++stripe) {
    SCOPED_TRACE(stripe);
    EXPECT_THAT(shot.At(270, (stripe * 100 + 50) * 960 / 1000), IsNear(colourOf(stripe)));
  }
}

TEST_F(PrefetchTest, WhatOnlyAClosedPopupDrewGoesOnceTheNextFrameIsDrawnWithoutIt) {
  const auto page = [&](const char* name) { return Texture::FromFile(art.Path() / "atlas" / name); };
  const auto before = page("noise.png"), popup = page("noise.pixels"), behind = page("page.pixels");
  const auto show = [&](const std::shared_ptr<Texture>& texture, float x) -> Node& {
    SpriteView& view = *Square({}, {x, 0, 0}).Get<SpriteView>();
    view.SetSprite(Sprite::FromTexture(texture));
    return view.GetNode();
  };
  Node& earlier = show(before, 4);
  show(behind, 2);
  Centre();
  earlier.SetActive(false);
  // Puts the last draw of the earlier texture before the time taken next, which is what spares it
  // from the release.
  Frames();

  const double since = FrameTime::Real();
  Node& shown = show(popup, 0);
  // Also drawn by the popup that opens as this one closes, which shows nothing in its first frame.
  const auto shared = page("page.half.pixels");
  Node& sharing = show(shared, -2);
  Centre();
  ASSERT_TRUE(popup->IsUploaded() && behind->IsUploaded() && before->IsUploaded() && shared->IsUploaded());
  Frames();
  shown.SetActive(false);
  sharing.SetActive(false);
  // The request comes after the hiding and before the release. It is what sets this page apart
  // from the popup's, since both were drawn since the popup opened and neither is drawn now.
  shared->Prefetch();
  Sprite::ReleaseUndrawnSince(since);
  Centre();
  EXPECT_FALSE(popup->IsUploaded());
  EXPECT_TRUE(behind->IsUploaded()) << "still drawn behind the popup";
  EXPECT_TRUE(before->IsUploaded()) << "last drawn before the popup opened, so not its art";
  EXPECT_TRUE(shared->IsUploaded()) << "asked for as the popup closed";
}

TEST_F(PrefetchTest, APanelThatClosesByItsAnimatorLetsGoOfItsArtOnceHidden) {
  const auto behind = Texture::FromFile(art.Path() / "atlas/noise.pixels");
  SpriteView& view = *Square({}, {2, 0, 0}).Get<SpriteView>();
  view.SetSprite(Sprite::FromTexture(behind));
  Node& panel = Spawn(R"({Animator: {when: {Open: open, Close: closed}, states: {
      closed: {tracks: {Sheet.active: false}, behaviours: [LetsShownArtGo]},
      open: {tracks: {Sheet.active: true}}}},
    children: {Sheet: {SpriteView: {sprite: white, size: [1, 1]}}}})");
  Texture& page = *Sprite::Named("white").GetTexture();
  Animator& animator = *panel.Get<Animator>();
  // The second round shows that a page let go of is loaded again on opening and released again on
  // closing. The sheet uses the atlas page and the square behind it another texture, so the two
  // can be told apart.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    animator.Trigger("Open");
    Frames(2);
    Centre();
    ASSERT_TRUE(page.IsUploaded());
    animator.Trigger("Close");
    Frames();
    Centre();
    EXPECT_FALSE(page.IsUploaded()) << "hidden, so let go of well before its idle time";
    EXPECT_TRUE(behind->IsUploaded()) << "still drawn";
  }
}

TEST_F(RenderTest, AnUnknownSpriteIsAnErrorAndDrawsNothing) {
  ExpectError("no sprite called \"ghost\"");
  Spawn("SpriteView: ghost");
  EXPECT_EQ(Centre(), kBlack);
}

TEST_F(RenderTest, CamerasDrawByDepthOrIntoATarget) {
  Square(red).SetLayer(1);
  camera.GetNode().SetTag("MainCamera");
  Camera& second = *Spawn("Camera: {depth: -10, cullingMask: 1, clearColor: '#0000ff'}").Get<Camera>();
  // Puts the second camera first in the tree, so that Main has to go by the tag and not by
  // position.
  second.GetNode().MoveToFirstSibling();
  EXPECT_EQ(Camera::Main(), &camera);
  // The second camera's mask leaves out layer 1, so it never sees the square. Drawn first, its
  // blue is cleared by the main camera; drawn last, its own clear wipes out the red; last without
  // clearing, it changes nothing.
  EXPECT_EQ(Centre(), kRed);
  second.depth = 10;
  EXPECT_EQ(Centre(), kBlue);
  second.clears = false;
  EXPECT_EQ(Centre(), kRed);

  second.clears = true;
  second.target = Texture::Target(4, 4);
  EXPECT_EQ(second.target->Read(), Picture(4, 4, kBlue));
  EXPECT_EQ(Centre(), kRed);
}

TEST_F(RenderTest, OverlaysClipAndStayOutOfPhotographs) {
  Node::Create("Overlay").Add<PaintedOverlay>([&](Painter& painter) {
    painter.PushClip({{0, 0}, {100, 100}});
    // Clips narrow each other: the two leave 50 to 100 both ways, where the green lands. Popping
    // one restores the first clip, so the blue reaches x = 100 but not 150. The points outside
    // each lie beyond at least one clip in force.
    painter.PushClip({{50, 50}, {200, 200}});
    painter.Fill({{0, 0}, {300, 300}}, green);
    painter.PopClip();
    painter.Fill({{0, 0}, {300, 20}}, blue);
    painter.PopClip();
  });
  const Picture shot = Screen::Capture();
  EXPECT_EQ(OnScreen(shot, {75, 75}), kGreen);
  EXPECT_EQ(OnScreen(shot, {10, 10}), kBlue);
  for (const Vec2 outside : {Vec2(25, 75), Vec2(125, 75), Vec2(150, 10)})
    EXPECT_EQ(OnScreen(shot, outside), kBlack);
  EXPECT_TRUE(Screen::CaptureWithoutOverlays() == Picture(540, 960, kBlack));
  // A photograph has a size of its own and leaves overlays out just as the capture above does.
  EXPECT_TRUE(camera.Render(54, 96) == Picture(54, 96, kBlack));
}

TEST_F(RenderTest, APlainOpaqueBoxOverTheWholeViewIsAClearAndNothingElse) {
  // A green square in the middle, then a blue box; where the box does not hide it all, it is drawn as a box.
  const struct {
    const char* what;
    Rect box;
    float alpha = 1;
    bool clipped = false, additive = false, tilted = false;
    Pixel middle, corner;
    // None means the box became the clear and the square under it was dropped. Square and box
    // share one call when they merge, and need two when a clip or a blend change comes between
    // them.
    int drawCalls;
  } cases[] = {
      {"the whole view", {{0, 0}, {540, 960}}, 1, false, false, false, kBlue, kBlue, 0},
      {"more than the view", {{-20, -30}, {600, 1000}}, 1, false, false, false, kBlue, kBlue, 0},
      {"short of the top", {{0, 0}, {540, 950}}, 1, false, false, false, kBlue, kBlack, 1},
      {"translucent",
       {{0, 0}, {540, 960}},
       0.5f,
       false,
       false,
       false,
       {0, 128, 128, 255},
       {0, 0, 128, 255},
       1},
      {"clipped", {{0, 0}, {540, 960}}, 1, true, false, false, kBlue, kBlack, 2},
      {"added", {{0, 0}, {540, 960}}, 1, false, true, false, {0, 255, 255, 255}, kBlue, 2},
      {"tilted", {{-100, -100}, {640, 1060}}, 1, false, false, true, kBlue, kBlack, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Node& overlay = Node::Create("Overlay");
    overlay.Add<PaintedOverlay>([&](Painter& painter) {
      painter.Fill({{260, 470}, {280, 490}}, green);
      if (test.clipped) painter.PushClip({{0, 0}, {540, 900}});
      if (test.additive) painter.SetBlend(Blend::Additive);
      // The box is large enough to cover the view untilted, so its bounds alone would mislead.
      // Turned by 0.3 about the origin it still covers the middle but misses the corner: turned
      // back, (535, 955) is about (793, 754), past the box's edge at 640.
      if (test.tilted) painter.SetTransform(glm::rotate(Mat4(1), 0.3f, Vec3(0, 0, 1)));
      painter.Fill(test.box, blue.WithAlpha(test.alpha));
      if (test.clipped) painter.PopClip();
    });
    const Picture shot = Screen::Capture();
    EXPECT_THAT(OnScreen(shot, {270, 480}), IsNear(test.middle));
    EXPECT_THAT(OnScreen(shot, {535, 955}), IsNear(test.corner));
    EXPECT_EQ(Screen::DrawCalls(), test.drawCalls);
    // The overlay's function refers to this round's case and would also paint over the next one,
    // so it goes before the round ends.
    overlay.Destroy();
  }
}

TEST_F(RenderTest, TheWipeCoversCamerasDarkestFirstButNotOverlays) {
  Node::Create("Overlay").Add<PaintedOverlay>([&](Painter& painter) {
    painter.Fill({{0, 0}, {9, 9}}, green);
  });
  Spawn("Camera: {depth: 10, clearColor: '#ff0000'}");
  Picture ramp(256, 1);
  // Red rises from 0 to 255 across the picture, so the left of the view is covered first and the
  // right last.
  for (int x = 0; x < 256; ++x) ramp.At(x, 0) = {static_cast<uint8_t>(x), 0, 0, 255};
  Material material;
  material.SetTexture("_TranTex", Sprite::FromPicture(ramp));
  material.SetTextureScale("_TranTex", Vec2(0.5f));
  material.SetColor("_Color", blue);
  // Set once, before the loop. The values changed below must still reach the wipe, so it has to
  // follow the material and not keep the values it had here.
  Screen::SetWipe(material);

  const struct {
    float threshold, negative, useColor;
    Pixel left, right;
  } cases[] = {{0, 0, 1, kRed, kRed},
               {0.2f, 0, 1, kBlue, kRed},
               {0.8f, 0, 0, kBlack, kRed},
               {0.2f, 1, 1, kRed, kBlue},
               {1, 1, 1, kBlue, kBlue}};
  // At 0 nothing is covered and at 0.2 just the dark left end. The negative flag turns the ramp
  // round, so the right end goes first, and with the colour off the cover is black instead of
  // blue. The overlay's corner stays green throughout.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.threshold);
    material.SetFloat("_Threshold", each.threshold);
    material.SetFloat("_Negative", each.negative);
    material.SetFloat("_UseColor", each.useColor);
    const Picture shot = Screen::Capture();
    EXPECT_THAT(shot.At(50, 400), IsNear(each.left));
    EXPECT_THAT(shot.At(490, 400), IsNear(each.right));
    EXPECT_EQ(OnScreen(shot, {4, 4}), kGreen);
  }
}

TEST_F(RenderTest, LinesFollowTheirPointsAndDebugLinesExpire) {
  Spawn("LineView: {points: [[-2, 2], [2, 2], [2, 5]], width: 0.2, color: '#0000ff'}");
  DebugLines::OnScreen({0, 100}, {540, 100}, red);
  DebugLines::InWorld({-2, 0, 0}, {2, 0, 0}, green, 1);
  Picture shot = Screen::Capture();
  EXPECT_EQ(At(shot, {0, 2}), kBlue);
  // The point lies right of where the first segment ends and below where the second begins, so
  // only the join between them can paint it.
  EXPECT_EQ(At(shot, {2.05, 1.95}), kBlue) << "the corner is filled";
  EXPECT_EQ(At(shot, {0, 3.5}), kBlack);
  EXPECT_EQ(OnScreen(shot, {50, 100}), kRed);

  // The screen line was given no duration and is gone after a frame. The world line was given 1
  // and lasts until the wait of 1.1 is over.
  Frames();
  shot = Screen::Capture();
  EXPECT_EQ(OnScreen(shot, {50, 100}), kBlack);
  EXPECT_EQ(At(shot, {0, 0}), kGreen);
  Wait(1.1);
  EXPECT_EQ(Centre(), kBlack);
}

TEST_F(RenderTest, ParticlesBurstFlyAndDieWithoutTheSharedGenerator) {
  Random::Seed(7);
  // The first value that seed 7 gives is noted and the seed set again. If the emitter drew even
  // one number from the shared generator, the last check would get a later value.
  const float expectedDraw = Random::Value();
  Random::Seed(7);
  auto& emitter = *Spawn(R"(ParticleEmitter: {sprite: white, loop: false, duration: 0.5, life: 1, speed: 4,
                                              direction: 90, bursts: [{time: 0, count: 3}],
                                              colorOverLife: ['#ff0000', '#00ff00', '#00ff00', '#0000ff']})")
                       .Get<ParticleEmitter>();
  // Past the duration of 0.5 but within the life of 1, so the emitter has stopped while its
  // particles fly on. At speed 4 they are about 2.2 up, and the square there covers 2.1. Four
  // colours put green from a third to two thirds of the life, so a small error in age does not
  // change the colour.
  Wait(0.55);
  EXPECT_EQ(emitter.ParticleCount(), 3);
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_EQ(At(Screen::Capture(), {0, 2.1}), kGreen);
  Wait(0.55);
  EXPECT_EQ(emitter.ParticleCount(), 0);

  emitter.bursts.clear();
  emitter.loop = true;
  emitter.rate = 10;
  emitter.Play();
  // At 10 a second and a life of 1, ten are alive once births and deaths balance. The extra 0.05
  // stops midway between two births, where the count does not hang on rounding.
  Wait(3.05);
  EXPECT_EQ(emitter.ParticleCount(), 10);
  EXPECT_EQ(Random::Value(), expectedDraw);
}

}  // namespace
