#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "platform/picture.h"

class Image;

// The pictures of other games, which come from the web.
namespace PromoPictures {

// Gives none when nothing came, or what came is not a picture. Only http and https addresses are tried.
void Download(const std::string& url, Callback<void(const std::optional<Picture>&)> done);
// Fills and enables the image; a failed download leaves it plain. Unless external, `path` names a sprite.
void SetPicture(Handle<Image> image, const std::string& path, bool isExternal = true);

}  // namespace PromoPictures
