/*
 * Lays out a postcard in the scene, reads it back through a camera of its own and passes it to the
 * hub's sharing service. Both public overloads go through Compose, which switches the node on,
 * sets picture and caption and starts TakePictureCO. That routine waits for the end of the frame,
 * shares what the camera sees and switches the node off. captionKey carries the caption between
 * the two, and OnWake must have made the camera's target.
 */
#include "services/sharing/second_camera_share.h"

#include <fmt/format.h>

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/web/web_site.h"
#include "platform/random.h"
#include "services/hub/vesk.h"
#include "services/localisation/localisation.h"
#include "services/sharing/screen_taker.h"
#include "services/sharing/share_manager.h"
#include "services/sharing/social_share.h"

REGISTER_TYPE(SecondCameraShare);

namespace {

constexpr std::string_view kTags = "#Zukiholm @Quenlow";
// The shared picture has this side whatever renderSize is: a target of 512 is scaled up to 1024.
constexpr int kPostcardSize = 1024;

}  // namespace

void SecondCameraShare::Describe(Type<SecondCameraShare>& type) {
  type.Field("textBox", &SecondCameraShare::textBox).Field("textBoxText", &SecondCameraShare::textBoxText);
  type.Field("picture", &SecondCameraShare::picture).Field("renderCamera", &SecondCameraShare::renderCamera);
  type.Field("renderSize", &SecondCameraShare::renderSize);
}

// One target serves each postcard in turn, with its size fixed when the component wakes.
void SecondCameraShare::OnWake() { renderCamera->target = Texture::Target(renderSize, renderSize); }

void SecondCameraShare::ShareWithImageInCanvas(const Picture& pictureTexture, std::string description) {
  Compose(Sprite::FromPicture(pictureTexture), std::move(description), "");
}

void SecondCameraShare::ShareWithImageInCanvas(const Sprite& pictureSprite, std::string description) {
  Compose(pictureSprite, std::move(description), " ");
}

void SecondCameraShare::Compose(const Sprite& sprite, std::string description, std::string_view beforeTags) {
  GetNode().SetActive(true);
  captionKey = std::move(description);
  picture->SetSprite(sprite);
  // Without a caption the label keeps its earlier text, so the whole box is switched off to keep
  // that out of the picture.
  textBox->SetActive(!captionKey.empty());
  if (!captionKey.empty()) {
    Localisation::ApplyFont(*textBoxText, 0);
    textBoxText->SetText(fmt::format("{}{}{}", Localisation::Text(captionKey), beforeTags, kTags));
  }
  Start(TakePictureCO());
}

Routine SecondCameraShare::TakePictureCO() {
  co_await EndOfFrame();
  // A minimised or headless run has drawn no frame.
  renderCamera->RenderTo(*renderCamera->target);
  const Picture postcard =
      InFormat(renderCamera->target->Read(), TextureFormat::RGB24).Rescaled(kPostcardSize, kPostcardSize);

  // The postcard has already been read, so a stock line chosen here goes into the message but does
  // not appear in the picture.
  if (captionKey.empty())
    captionKey = SocialShareState::ScreenMessageKey(Random::Range(0, SocialShareState::kScreenMessages));
  const std::string text =
      fmt::format("{} {} {}", Localisation::Text(captionKey), kTags, WebSite::Url("/game/zukiholm/install"));
  // Just the message loses its bracketed stretches; the label was given the text with them. "Hi
  // <b>you</b>" is sent as "Hi you".
  Vesk::Share()->ShareMediaCustomMessage(RemoveBetween(text, '<', '>'), postcard, -1);

  co_await NextFrame();
  captionKey.clear();
  GetNode().SetActive(false);
}

std::string SecondCameraShare::RemoveBetween(std::string_view s, char begin, char end) {
  const std::string stops{end, '\n'};
  std::string kept;
  for (size_t i = 0; i < s.size(); ++i) {
    // Looks for the end mark and the line break together, so whichever comes first decides. With
    // angle brackets, "a<b>c" gives "ac", while a "<" that meets a line break first, or finds no
    // ">", is kept as an ordinary character.
    const size_t stop = s[i] == begin ? s.find_first_of(stops, i + 1) : s.npos;
    // Moving to the end mark drops it too, since the loop then steps past it.
    if (stop != s.npos && s[stop] == end)
      i = stop;
    else
      kept += s[i];
  }
  return kept;
}
