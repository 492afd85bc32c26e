/*
 * A sprite is a handle to shared SpriteData, which for a named one stays unfilled until something
 * asks for its measures or texture; Data() then has the Atlas look it up. Sprites made from a
 * picture or texture come filled in. Reading pixels decodes or reads the whole page and cuts the
 * sprite's part out of it.
 */
#include "engine/render/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/data/reader.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "platform/run_state.h"
#include "platform/window.h"

namespace {

// What an empty sprite answers with, so that the getters can return references without a null
// check of their own.
const SpriteData kNothing;

}  // namespace

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite;
  if (!name.empty()) sprite.data = RunState<Atlas>().Named(name);
  return sprite;
}

void Sprite::Prefetch(std::string_view resource) {
  if (!Window::IsHeadless()) RunState<Atlas>().Prefetch(resource);
}

void Sprite::ReadAtlasSoon() { RunState<Atlas>().ReadIndexSoon(); }

void Sprite::PrefetchPage() const {
  // Headless is tested before GetTexture, which could otherwise set off an Atlas lookup for
  // nothing.
  if (Texture* texture = data && !Window::IsHeadless() ? GetTexture() : nullptr) texture->Prefetch();
}

std::shared_ptr<void> Sprite::HoldPage() const {
  Texture* texture = data && !Window::IsHeadless() ? GetTexture() : nullptr;
  if (!texture) return nullptr;
  texture->Hold();
  // The deleter frees nothing: it keeps the page alive and, when the last copy goes, calls LetGo
  // to match the Hold above.
  return {texture, [page = texture->shared_from_this()](Texture*) { page->LetGo(); }};
}

void Sprite::ReleaseLeftBehind(double previous, double since) { Texture::ReleaseLeftBehind(previous, since); }
void Sprite::ReleaseUndrawnSince(double since) { Texture::ReleaseUndrawnSince(since); }

Sprite Sprite::FromPicture(Picture picture, Vec2 pivot) {
  return picture.IsEmpty() ? Sprite() : FromTexture(Texture::FromPicture(std::move(picture)), pivot);
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot) {
  Sprite sprite;
  if (!texture) return sprite;
  sprite.data = std::make_shared<SpriteData>();
  // Keeps Data() from asking the Atlas for a piece it does not know by name.
  sprite.data->lookedUp = true;
  sprite.data->size = {texture->Width(), texture->Height()};
  sprite.data->pivot = pivot;
  // Moved last, as the size above is still read from it.
  sprite.data->texture = std::move(texture);
  return sprite;
}

const SpriteData& Sprite::Data() const {
  if (!data) return kNothing;
  if (!data->lookedUp) RunState<Atlas>().LookUp(*data);
  return *data;
}

const std::string& Sprite::Name() const { return data ? data->name : kNothing.name; }
Vec2 Sprite::Size() const { return Data().size; }
Borders Sprite::Slices() const { return Data().slices; }
Vec2 Sprite::Pivot() const { return Data().pivot; }
Texture* Sprite::GetTexture() const { return Data().texture.get(); }
Rect Sprite::Uv() const { return Data().uv; }

Picture Sprite::ReadPixels() const { return ReadPixelsSoon()(); }

std::function<Picture()> Sprite::ReadPixelsSoon() const {
  Texture* texture = GetTexture();
  if (!texture) return [] { return Picture(); };
  // Captures the page's reader and the uv, not the sprite, so the result may outlive it.
  return [page = texture->ReadSoon(), uv = Uv()] {
    const Picture whole = page();
    const Vec2 pageSize(whole.Width(), whole.Height());
    // A uv from 0.25 to 0.5 across a page 1024 wide gives a corner of 256 and an extent of 256.
    // Rounding keeps a product such as 255.99 from losing a pixel.
    const glm::ivec2 corner = glm::round(uv.min * pageSize), extent = glm::round(uv.Size() * pageSize);
    return whole.Cropped(corner.x, corner.y, extent.x, extent.y);
  };
}

void Sprite::ReadFrom(const Json& json, Reader& reader) {
  if (!json.is_string() && !json.is_null()) return reader.Problem(json, "expected the name of a sprite");
  *this = json.is_null() ? Sprite() : Named(json.get_ref<const std::string&>());
  if (data) reader.Expect(json, "sprite", Name());
}

void Sprite::WriteTo(Json& json) const { json = Name(); }
