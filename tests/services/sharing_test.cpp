/*
 * Tests screenshots, postcards, the share sheet and the rating popup against a small scene with
 * known colours. A share runs over several frames and ends in a "Show" call in ServiceLog that
 * names the picture file, with the text saved beside it. Shared() waits for that and returns both,
 * so it has to be called once after each share, in order. The last tests work without the scene's
 * cameras and check the closing of the sheet, the rating answers and the removal of tags.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/standins/service_log.h"
#include "services/hub/vesk.h"
#include "services/sharing/rate_me.h"
#include "services/sharing/screen_taker.h"
#include "services/sharing/second_camera_share.h"
#include "services/sharing/share_manager.h"
#include "services/sharing/social_share.h"
#include "support/engine_test.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};

class SharingTest : public EngineTest {
 protected:
  void SetUp() override {
    // The colours tell what was captured: the camera clears to blue, and the menu is a red band
    // along the top. The share camera starts switched off.
    scene = Spawn(R"(
children:
  Vesk: {Vesk: {share: Sharing, popUpManager: Popups}}
  Sharing: {extends: Game/_Sharing}
  Camera: {Camera: {clearColor: "#0000ff"}, children: {ShareCamera: {active: false, Camera: {}}}}
  MainCanvas:
    extends: UI/Canvas
    children:
      MainMenu: {UiRect: {anchor: fill-top, size: 600}, Image: {color: "#ff0000"}, CanvasGroup: {}}
      Popups: {UiRect: {anchor: fill}, PopupNavigationController: {}}
)");
    Frames(2);
  }

  // What the share under way leaves on disk.
  std::pair<Picture, std::string> Shared() {
    Frames(6);
    // The counter moves on with each share, so a second share in a test reads its own entry; at()
    // throws if that share never reached the sheet.
    std::filesystem::path file = ServiceLog::Calls("sharing", "Show").at(shares++)["file"].get<std::string>();
    // The picture is loaded first because replace_extension below changes the path itself.
    const Picture picture = Picture::Load(file).value();
    return {picture, Files::Read(file.replace_extension(".txt")).value()};
  }

  Handle<Node> scene;
  size_t shares = 0;
};

TEST_F(SharingTest, ARectangleIsMeasuredFromTheBottomLeft) {
  Picture taken;
  const float top = Screen::Size().y;
  // The rectangle reaches from 200 below the top edge up to the edge, inside the red band.
  // Measured from the top instead, it would lie at the bottom of the screen and come out blue.
  ScreenTaker::instance()->CaptureRect(
      {50, top - 200}, {350, top}, [&](const Picture& picture) { taken = picture; }, TextureFormat::RGB24,
      nullptr);
  Frames();
  EXPECT_TRUE(taken == Picture(300, 200, kRed));
}

TEST_F(SharingTest, AScreenshotHasNeitherMenuNorFlashAndPutsTheMenuBack) {
  Vesk::Share()->TakeFullScreenshoot();
  const auto [picture, text] = Shared();
  // Blue is the camera's clear colour, so nothing on the canvas covers this pixel.
  EXPECT_EQ(picture.At(5, 5), (Pixel{0, 0, 255, 255}));
  EXPECT_THAT(text, testing::EndsWith(". #Zukiholm @Quenlow"));
  EXPECT_EQ(scene->FindChild("MainCanvas/MainMenu")->Get<CanvasGroup>()->alpha, 1);
}

TEST_F(SharingTest, ASecondCameraShareGivesTheViewBackToTheMainCamera) {
  Vesk::Share()->TakeSecondCameraScreenshoot();
  const auto [picture, text] = Shared();
  EXPECT_FALSE(picture.IsEmpty());
  EXPECT_THAT(text, testing::EndsWith(" #Zukiholm @Quenlow"));
  EXPECT_TRUE(scene->FindChild("Camera")->Get<Camera>()->IsEnabled());
  // The share camera has to be off again, or it would go on drawing beside the main one.
  EXPECT_FALSE(scene->FindChild("Camera/ShareCamera")->IsActive());
}

TEST_F(SharingTest, APostcardIsSquareAndCaptionedOnlyWhenAsked) {
  // The host becomes part of the link at the end of the postcard's text.
  Settings::Set("web.host", "example.org");
  auto& postcard = *scene->GetInChildren<SecondCameraShare>(Search::All);
  postcard.ShareWithImageInCanvas(Picture(8, 8, kRed), "");
  const auto [bare, stockText] = Shared();
  EXPECT_EQ(bare.Width(), 1024);
  EXPECT_EQ(bare.At(512, 800), kRed);
  // With no caption key a stock text is used. A leading space would mean that the text was empty
  // before the tags, and "Share_" that a key was sent without being looked up.
  EXPECT_FALSE(stockText.starts_with(" ") || stockText.starts_with("Share_"));

  postcard.ShareWithImageInCanvas(Picture(8, 8, kRed), "Rate_Later");
  const auto [captioned, text] = Shared();
  // The caption is drawn below the picture, and covers none of it.
  int changedInPicture = 0;
  int changedBelow = 0;
  // Walks down the middle column of both postcards. A pixel that differs counts against the
  // picture if it was red without the caption, and towards the caption otherwise.
  for (int y = 0; y < bare.Height(); ++y)
    if (captioned.At(512, y) != bare.At(512, y))
      ++(bare.At(512, y) == kRed ? changedInPicture : changedBelow);
  EXPECT_EQ(changedInPicture, 0);
  EXPECT_GT(changedBelow, 0);
  // "Rate_Later" is a text key, and its English text "Later" opens the message.
  EXPECT_EQ(text, "Later #Zukiholm @Quenlow https://example.org/game/zukiholm/install");
  EXPECT_FALSE(postcard.GetNode().IsActive());
}

TEST_F(SharingTest, TheGivenGroupHidesOnlyOnceTheSheetCloses) {
  std::function<void()> close;
  // Stands in for the system's sheet and holds on to the closing callback, so the test decides
  // when the sheet closes.
  ShareSheet::SetPresenter(
      [&](const ShareSheet::Saved&, std::function<void()> given) { close = std::move(given); });
  auto& group = Node::Create("Bar").Add<CanvasGroup>();
  SocialShareState::ShareMedia("Hello", Picture(1, 1), group);
  EXPECT_EQ(group.alpha, 1);
  close();
  EXPECT_EQ(group.alpha, 0);
  EXPECT_FALSE(group.interactable);
}

TEST_F(SharingTest, TheRatePopupOpensThisPlatformsPageAndKeepsOnlyAFinalAnswer) {
  Settings::Set("device.isAndroid", "false");
  Settings::Set("keys.RateURL_IOS", "https://ios.example/rate");
  Settings::Set("keys.RateURL_Android", "https://android.example/rate");
  // Answer 1 puts the question off and stores nothing, 2 is final without a page, and 0 is final
  // and opens the page. The case that opens a page stands last, so those before it can expect an
  // empty list.
  const struct {
    int answer;
    bool kept;
    std::vector<std::string> opened;
  } cases[] = {{1, false, {}}, {2, true, {}}, {0, true, {"https://ios.example/rate"}}};
  for (const auto& [answer, kept, opened] : cases) {
    // Without this, a final answer from one case would still be stored in the next.
    Preferences::DeleteAll();
    Node& popup = Spawn("extends: Popups/Rate_Popup");
    Frames();
    EXPECT_TRUE(popup.FindChild("Window/Rate/HeartLogo")->IsActive());
    EXPECT_FALSE(popup.FindChild("Window/Rate/BagLogo")->IsActive());
    popup.Get<RateMePopUpLogic>()->RateMeAnswer(answer);
    EXPECT_EQ(Preferences::GetInt("ShowRateMe") == 1, kept) << answer;
    EXPECT_EQ(Desktop::OpenedUrls(), opened) << answer;
  }
}

TEST(RemoveBetweenTest, TakesTheShortestStretchesWithinALine) {
  // Each tag goes by itself; matching up to the last '>' of the line would take "bold" along. The
  // '<' before 2 has its '>' on the next line, so both stay.
  EXPECT_EQ(SecondCameraShare::RemoveBetween("a <b>bold</b> 1 < 2\n3 > 2", '<', '>'), "a bold 1 < 2\n3 > 2");
}

}  // namespace
