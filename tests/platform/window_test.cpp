/*
 * Checks how the window is sized and opened, how SDL events become input events, and how pictures
 * are stored, cut and decoded. The window tests run on the FreshRun fixture and use SDL without a
 * real display, either headless or through the offscreen driver. The translator and picture tests
 * need no window, since they pass in hand-made events and pixels. Much of the picture part damages
 * encoded bytes on purpose and expects the decoder to refuse them without failing in another way.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/files.h"
#include "platform/fresh_run.h"
#include "platform/input_translator.h"
#include "platform/picture.h"

namespace {

using Screen = FreshRun;

TEST_F(Screen, LetterboxesOnlyOutsideThePhoneShapes) {
  EXPECT_EQ(Window::FitView({540, 960}), (PixelRect{0, 0, 540, 960}));
  // Too wide a window is cut to 3:4 and centred: 1080 * 3 / 4 = 810, and (1920 - 810) / 2 = 555.
  // Too tall a one is cut to 3:7, so a width of 300 gives a height of 700 with 150 above it.
  EXPECT_EQ(Window::FitView({1920, 1080}), (PixelRect{555, 0, 810, 1080}));
  EXPECT_EQ(Window::FitView({300, 1000}), (PixelRect{0, 150, 300, 700}));
}

TEST_F(Screen, StartsNoVideoWhenHeadlessUntilPixelsAreNeeded) {
  Window::Open(true, PixelSize{90, 160}, false);
  Window::PumpEvents();
  EXPECT_EQ(Window::ViewSize(), (PixelSize{90, 160}));
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));

  // Asking for the renderer is what creates it, so this must come after the check that video has
  // not been started.
  SDL_SetRenderDrawColor(Window::Renderer(), 10, 20, 30, 255);
  SDL_RenderClear(Window::Renderer());
  Picture shot(90, 160);
  SDL_RenderReadPixels(Window::Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.Data(), shot.Pitch());
  // The far corner is read to show that the clear covered the full 90 by 160 area.
  EXPECT_EQ(shot.At(89, 159), (Pixel{10, 20, 30, 255}));
}

TEST_F(Screen, DoesWhatIsAskedForMeanwhileOnceTheSizeIsKnownAndBeforeTheWindowIsMade) {
  // SDL reads this variable when video starts, so it is set before the second Open.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::vector<std::pair<PixelSize, bool>> seen;
  // Records, at the moment of the callback, the size and whether a GL window already exists.
  const auto note = [&] { seen.emplace_back(Window::Size(), SDL_GL_GetCurrentWindow() != nullptr); };
  Window::Open(true, PixelSize{90, 160}, false, note);
  Window::Open(false, std::nullopt, false, note);
  EXPECT_NE(SDL_GL_GetCurrentWindow(), nullptr) << "the renderer's context is made with the window";
  EXPECT_NE(Window::Size(), (PixelSize{540, 960})) << "as tall as fits the display";
  // Both calls must have seen their final size but no window. The second entry is compared with
  // the size that the finished window reports.
  EXPECT_THAT(seen,
              testing::ElementsAre(std::pair{PixelSize{90, 160}, false}, std::pair{Window::Size(), false}));
  unsetenv("SDL_VIDEODRIVER");
}

TEST(InputTranslator, GivesViewPixelsFromTheBottomLeftOnADenseLetterboxedWindow) {
  InputTranslator translator;
  // 2000 by 800 pixels over 1000 by 400 window units is a density of 2. The 3:4 view is 600 pixels
  // wide, starting at 700. The press at x 360 is pixel 720, so 20 within the view; y 390 is pixel
  // 780, so 20 from the bottom.
  translator.SetWindowSize({2000, 800}, {1000, 400});
  std::optional<InputEvent> press = translator.Translate(
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 360, .y = 390}});
  ASSERT_TRUE(press);
  EXPECT_FLOAT_EQ(press->x, 20);
  EXPECT_FLOAT_EQ(press->y, 20);
  EXPECT_EQ(press->button, MouseButton::Right);
}

TEST(InputTranslator, GivesATouchTheLowestFreeNumber) {
  InputTranslator translator;
  // Builds a touch event with the given SDL id and returns the number assigned to it; value()
  // throws if the event was not translated.
  auto touch = [&](Uint32 type, int id) {
    return translator.Translate({.tfinger = {.type = type, .fingerId = id}}).value().finger;
  };
  EXPECT_EQ(touch(SDL_FINGERDOWN, 71), 0);
  EXPECT_EQ(touch(SDL_FINGERDOWN, 72), 1);
  // Lifting still reports the number the finger held and then frees it. Finger 72 keeps 1, and the
  // next new finger takes 0.
  EXPECT_EQ(touch(SDL_FINGERUP, 71), 0);
  EXPECT_EQ(touch(SDL_FINGERMOTION, 72), 1);
  EXPECT_EQ(touch(SDL_FINGERDOWN, 73), 0);
}

TEST(InputTranslator, AgreesWithTheKeyNames) {
  // SDL numbers its keypad codes from 1 to 9 with 0 last, so both ends are tested: counting up
  // from KP_0 would give wrong keys.
  const std::pair<SDL_Keycode, const char*> cases[] = {
      {SDLK_z, "z"},     {SDLK_9, "9"},           {SDLK_KP_0, "Keypad0"}, {SDLK_KP_9, "Keypad9"},
      {SDLK_F12, "F12"}, {SDLK_ESCAPE, "Escape"}, {SDLK_RALT, "RightAlt"}};
  for (auto [code, name] : cases) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
    EXPECT_EQ(InputTranslator().Translate(event).value().key, KeyFromName(name)) << name;
  }
}

TEST(Picture, SurvivesPngCroppingAndRescaling) {
  // With alpha this low, any step that multiplies colour by alpha and back would lose the colour,
  // so exact equality shows that none does.
  const Pixel faint{200, 100, 50, 3};
  Picture picture(3, 2, {1, 2, 3, 255});
  picture.At(2, 0) = faint;
  std::string png = picture.EncodePng();
  EXPECT_EQ(Picture::DecodePng(png), picture);
  EXPECT_FALSE(Picture::DecodePng(png.substr(0, 40)));
  EXPECT_FALSE(Picture::DecodePng(""));
  // The crop is clipped to the picture: columns 2 to 10 leave column 2, and rows -4 to 0 leave row
  // 0, which is one pixel.
  EXPECT_EQ(picture.Cropped(2, -4, 9, 5), Picture(1, 1, faint));
  EXPECT_TRUE(picture.Cropped(5, 0, 2, 2).IsEmpty());
  // Doubling copies pixels without blending, so the pixel at (2, 0) becomes the 2 by 2 block that
  // starts at (4, 0).
  EXPECT_EQ(picture.Rescaled(6, 4).Cropped(4, 0, 2, 2), Picture(2, 2, faint));
}

TEST(Picture, EitherFormLoadsAndADamagedPackedOneIsRefused) {
  Picture picture(70, 30, {9, 8, 7, 6});
  picture.At(69, 29) = {1, 2, 3, 4};
  const std::string packed = picture.EncodePacked();
  EXPECT_EQ(Picture::DecodePacked(packed), picture);
  // An almost uniform picture must pack into fewer bytes than one of its 30 rows takes.
  EXPECT_LT(packed.size(), static_cast<size_t>(picture.Pitch()));

  const TemporaryFolder folder;
  const auto file = [&](const std::string& name, const std::string& bytes) {
    Files::Write(folder.Path() / name, bytes);
    return folder.Path() / name;
  };
  for (const auto& [name, bytes] : {std::pair{"a.png", picture.EncodePng()}, {"a.pixels", packed}}) {
    SCOPED_TRACE(name);
    // This call writes the file that SizeOf reads on the next line, so the two checks must keep
    // their order.
    EXPECT_EQ(Picture::Load(file(name, bytes)), picture);
    EXPECT_EQ(Picture::SizeOf(folder.Path() / name), (PixelSize{70, 30}));
  }

  // A size that disagrees with the pixels, a huge or empty size, cut short, a flipped byte, not a picture.
  std::string otherSize = packed, huge = packed, empty = packed, flipped = packed;
  // The width lies in bytes 4 to 7, lowest first, and the height in bytes 8 to 11. Byte 4 turns 70
  // into 71 or 0, and byte 7 adds 16777216.
  otherSize[4] = 71;
  huge[7] = 1;
  empty[4] = 0;
  flipped[flipped.size() - 6] ^= 0x40;
  // The 11-byte piece ends inside the height field, so the length has to be checked before the
  // size is read.
  for (const std::string& damaged :
       {otherSize, huge, empty, flipped, packed.substr(0, packed.size() - 3), packed.substr(0, 11)}) {
    EXPECT_FALSE(Picture::DecodePacked(damaged));
    EXPECT_FALSE(Picture::Load(file("bad.pixels", damaged)));
  }
  EXPECT_EQ(Picture::SizeOf(file("huge.pixels", huge)), PixelSize{});
  EXPECT_EQ(Picture::SizeOf(file("text.pixels", "not a picture at all, only words")), PixelSize{});
  EXPECT_EQ(Picture::SizeOf(folder.Path() / "missing.pixels"), PixelSize{});
}

TEST(Picture, RowsLetGoOfReadAsTransparentAndTheRestStay) {
  const Pixel red{255, 0, 0, 255};
  Picture picture(1024, 1024, red);
  // Releasing from row 0 gives up nothing. The next call gives up rows 0 to 511, and row 512 is
  // the first that must stay.
  picture.ReleaseRowsAbove(0);
  picture.ReleaseRowsAbove(512);
  for (const int row : {40, 256, 500}) EXPECT_EQ(picture.At(700, row), Pixel{}) << row;
  for (const int row : {512, 513, 1023}) EXPECT_EQ(picture.At(0, row), red) << row;
  // A picture without any pixels must accept the call as well.
  Picture().ReleaseRowsAbove(10);
}

TEST(Picture, APackedOneIsTrustedOnlyWhenWhole) {
  // Noise, so that most of the frame is the pixels themselves.
  Picture picture(24, 24);
  // A fixed seed makes the noise the same on each run, so a failing byte number can be reproduced.
  uint32_t state = 7;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      state = state * 1664525 + 1013904223;
      picture.At(x, y) = {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16),
                          static_cast<uint8_t>(state >> 8), 255};
    }
  const std::string packed = picture.EncodePacked();
  for (size_t at = 0; at < packed.size(); ++at)
    for (const char flip : {'\x01', '\x80'}) {
      std::string damaged = packed;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      const std::optional<Picture> decoded = Picture::DecodePacked(damaged);
      // Damage may go unnoticed only where it changes nothing: the decoder either refuses or
      // returns the very same picture.
      EXPECT_TRUE(!decoded || decoded == picture) << "byte " << at;
    }

  // The largest size the header may give, over a small picture's frame, must not take what it claims.
  std::string claimsLargest = packed;
  // 0x10 in the second byte of each field makes 4096 by 4096, which at four bytes a pixel would be
  // 64 MiB.
  for (const size_t at : {5, 9}) claimsLargest[at] = 0x10;
  for (const size_t at : {4, 6, 7, 8, 10, 11}) claimsLargest[at] = 0;
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  EXPECT_FALSE(Picture::DecodePacked(claimsLargest));
  getrusage(RUSAGE_SELF, &after);
  // ru_maxrss is a high-water mark, so even memory taken briefly and given back before the refusal
  // would show here. Linux counts it in kilobytes, which makes the limit 64 MiB.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes";
}

}  // namespace
