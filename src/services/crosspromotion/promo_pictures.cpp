/*
 * Fetches PNG pictures over HTTP and puts them on images.
 */
#include "services/crosspromotion/promo_pictures.h"

#include "engine/ui/image.h"
#include "platform/http.h"
#include "platform/log.h"

void PromoPictures::Download(const std::string& url, Callback<void(const std::optional<Picture>&)> done) {
  Http::Get(url, [done = std::move(done), url](const HttpResponse& reply) {
    if (!reply.Succeeded()) return done(std::nullopt);
    std::optional<Picture> picture = Picture::DecodePng(reply.text);
    if (!picture) Log::Error("The picture from {} cannot be read", url);
    // After a decoding error this is empty, so the caller hears of a bad picture just as it does
    // of a failed request.
    done(picture);
  });
}

void PromoPictures::SetPicture(Handle<Image> image, const std::string& path, bool isExternal) {
  const auto show = [image](Sprite sprite) {
    // The download may finish after the image is gone, so the handle is checked when the sprite is
    // ready, not before.
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetEnabled(true);
  };
  if (!isExternal) return show(Sprite::Named(path));
  Download(path, [show](const std::optional<Picture>& picture) {
    constexpr Pixel kSand{251, 231, 184, 255};
    show(Sprite::FromPicture(picture.value_or(Picture(1, 1, kSand))));
  });
}
