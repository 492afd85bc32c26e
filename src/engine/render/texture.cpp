#include "engine/render/texture.h"

#include <SDL.h>

#include "engine/core/frame_time.h"
#include "engine/core/work_notes.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/surface.h"
#include "platform/log.h"
#include "platform/run_state.h"

// Made after the renderer and so ended before it, whoever still holds a texture by then.
struct UploadedTextures {
  ~UploadedTextures() {
    for (Texture* texture : all) SDL_DestroyTexture(std::exchange(texture->uploaded, nullptr));
  }

  struct Change {
    double previous, since;
  };

  // A popup's close: shown since `since`, closed at `at`.
  struct Close {
    double since, at;
  };

  std::vector<Texture*> all;
  std::optional<Change> change;
  std::optional<Close> close;
};

// Those with pixels on their way that no upload has taken yet.
struct PrefetchingTextures {
  ~PrefetchingTextures() {
    for (Texture* texture : all) texture->prefetch.reset();
  }

  std::vector<Texture*> all;
};

// Those noted ahead whose pixels were neither on the card nor on their way.
struct AheadTextures {
  std::vector<std::weak_ptr<Texture>> all;
};

namespace {

constexpr int kTallestSmallView = 1100;
constexpr Pixel kClear{255, 255, 255, 0};
// The rows of a blank texture that nothing has written are sent a strip at a time.
constexpr int kStripRows = 64;
constexpr double kIdleSeconds = 15;
// A prefetch may reach art that is only shown now and then; if nothing draws it soon, it goes sooner.
constexpr double kUndrawnSeconds = 3;

bool IsSmallView() { return Window::ViewSize().height <= kTallestSmallView; }

// Smoothing mixes in the colour of invisible pixels, which would darken every edge. So those beside a visible
// pixel take its colour.
void BleedEdges(Picture& picture, int top, int bottom) {
  const int width = picture.Width(), height = picture.Height();
  for (int y = top; y < bottom; ++y) {
    Pixel* row = picture.Data() + static_cast<size_t>(y) * width;
    const Pixel* above = y > 0 ? row - width : row;
    const Pixel* below = y + 1 < height ? row + width : row;
    for (int x = 0; x < width; ++x) {
      if (row[x].a != 0) continue;
      const int left = x > 0 ? x - 1 : x, right = x + 1 < width ? x + 1 : x;
      const Pixel* strongest = row + x;
      for (int column = left; column <= right; ++column) {
        if (row[column].a > strongest->a) strongest = row + column;
        if (above[column].a > strongest->a) strongest = above + column;
        if (below[column].a > strongest->a) strongest = below + column;
      }
      row[x] = {strongest->r, strongest->g, strongest->b, 0};
    }
  }
}

void SendRows(Picture& picture, int top, int bottom, SDL_Texture* texture, bool bleed) {
  if (top >= bottom) return;
  if (bleed) BleedEdges(picture, top, bottom);
  const SDL_Rect rows{0, top, picture.Width(), bottom - top};
  SDL_UpdateTexture(texture, &rows, &picture.At(0, top), picture.Pitch());
}

// A page read from its file goes to the card a band at a time, each band's memory given back as it goes, so
// that the page is not held twice over, decoded and on the card, as the largest is uploaded among all the
// others.
void SendAndLetGo(Picture& picture, SDL_Texture* texture) {
  constexpr int kBandBytes = 1 << 19;
  const int band = std::max(1, kBandBytes / std::max(1, picture.Pitch()));
  for (int top = 0; top < picture.Height(); top += band) {
    const int bottom = std::min(picture.Height(), top + band);
    SendRows(picture, top, bottom, texture, false);
    picture.ReleaseRowsAbove(bottom);
  }
}

// Kept for the run: a fresh picture of the rows would take longer to touch than the strip takes to send.
struct ClearStrip {
  Picture strip;
};

void SendClearRows(int top, int bottom, SDL_Texture* texture, int width) {
  Picture& strip = RunState<ClearStrip>().strip;
  if (strip.Width() < width) strip = Picture(width, kStripRows, kClear);
  for (int y = top; y < bottom; y += kStripRows) {
    const SDL_Rect rows{0, y, width, std::min(kStripRows, bottom - y)};
    SDL_UpdateTexture(texture, &rows, strip.Data(), strip.Pitch());
  }
}

// That many rows, `top`'s and transparent white below them.
Picture Lengthened(const Picture& top, int width, int rows) {
  Picture longer(width, rows, kClear);
  std::copy_n(top.Data(),
              std::min(static_cast<size_t>(top.Width()) * top.Height(), static_cast<size_t>(width) * rows),
              longer.Data());
  return longer;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPicture(Picture picture) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->size = {picture.Width(), picture.Height()};
  texture->pixels = std::move(picture);
  texture->bleeds = true;
  return texture;
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, std::filesystem::path halfFile) {
  std::shared_ptr<Texture> texture(new Texture);
  // From the header alone, so that laying out a scene decodes nothing.
  texture->size = Picture::SizeOf(file);
  texture->file = std::move(file);
  if (std::error_code ignored; std::filesystem::exists(halfFile, ignored))
    texture->halfFile = std::move(halfFile);
  return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height, Picture top) {
  if (!top.IsEmpty() && (top.Width() != width || top.Height() > height))
    throw std::logic_error("A blank texture's top rows must fit it");
  std::shared_ptr<Texture> texture(new Texture);
  texture->size = {width, height};
  texture->pixels = std::move(top);
  // Filled with white ink or whole frames, which have no dark transparent pixels to bleed into; the wipe
  // renews all of its own each frame.
  texture->bleeds = false;
  texture->keepsPixels = false;
  return texture;
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->size = {std::max(width, 1), std::max(height, 1)};
  texture->isTarget = true;
  return texture;
}

Texture::~Texture() {
  Release();
  DropPrefetch();
}

void Texture::Update(int left, int top, const Picture& part) {
  const PixelSize bounds = keepsPixels ? PixelSize{pixels.Width(), pixels.Height()} : size;
  const int fromX = std::max(left, 0), toX = std::min(left + part.Width(), bounds.width);
  const int fromY = std::max(top, 0), toY = std::min(top + part.Height(), bounds.height);
  if (fromX >= toX || fromY >= toY) return;
  if (IsOnlyOnCard()) {
    const SDL_Rect box{fromX, fromY, toX - fromX, toY - fromY};
    SDL_UpdateTexture(uploaded, &box, &part.At(fromX - left, fromY - top), part.Pitch());
    return;
  }
  if (toY > pixels.Height()) Lengthen(std::max(toY, 2 * pixels.Height()));
  for (int y = fromY; y < toY; ++y)
    std::copy_n(&part.At(fromX - left, y - top), toX - fromX, &pixels.At(fromX, y));
  staleTop = staleTop < staleBottom ? std::min(staleTop, fromY) : fromY;
  staleBottom = std::max(staleBottom, toY);
}

void Texture::Repaint(const std::function<void(Picture&)>& paint) {
  if (isTarget || !file.empty()) return;
  if (!keepsPixels && !uploaded) Lengthen(size.height);
  paint(pixels);
  if (pixels.Width() != size.width || pixels.Height() != size.height)
    throw std::logic_error("A repainted texture must keep its size");
  staleTop = 0;
  staleBottom = size.height;
}

std::function<Picture()> Texture::ReadSoon() {
  if (file.empty()) return [texture = shared_from_this()] { return texture->Read(); };
  return [decoding = PictureDecoding::Start(file)] { return decoding->Take().value_or(Picture()); };
}

Picture Texture::Read() {
  if (!file.empty()) return Picture::Load(file).value_or(Picture());
  if (IsOnlyOnCard()) {
    Log::Error("A blank texture's pixels are only on the card once drawn");
    return {};
  }
  if (!isTarget) return keepsPixels ? pixels : Lengthened(pixels, size.width, size.height);

  // Without a window no frame has drawn into it.
  if (Window::IsHeadless())
    for (const Camera* camera : World::FindAll<Camera>())
      if (camera->IsRunning() && camera->target.get() == this) camera->RenderTo(*this);
  const Surface surface(*this);
  return surface.Read();
}

void Texture::Prefetch() {
  if (file.empty()) return;
  lastWanted = FrameTime::Real();
  if (uploaded || failed || prefetch) return;
  if (size.width == 0 || size.height == 0) {
    failed = true;
    return Log::Error("Cannot read the picture {}", file.string());
  }
  prefetch = PictureDecoding::Start(!halfFile.empty() && IsSmallView() ? halfFile : file);
  RunState<PrefetchingTextures>().all.push_back(this);
}

void Texture::NoteDrawn() {
  lastDrawn = FrameTime::Real();
  if (const auto* textures = RunStateIfAny<UploadedTextures>(); textures && textures->change)
    lastWanted = std::max(lastWanted, textures->change->since);
}

void Texture::NoteAhead() {
  NoteDrawn();
  if (uploaded || prefetch || failed || file.empty() || std::exchange(aheadPending, true)) return;
  RunState<AheadTextures>().all.push_back(weak_from_this());
}

void Texture::StartAhead() {
  auto* ahead = RunStateIfAny<AheadTextures>();
  if (!ahead) return;
  for (const std::weak_ptr<Texture>& noted : std::exchange(ahead->all, {}))
    if (const auto texture = noted.lock(); texture && std::exchange(texture->aheadPending, false))
      texture->Prefetch();
}

void Texture::Hold() {
  ++holds;
  Prefetch();
}

void Texture::LetGo() {
  --holds;
  // What it was held for may show it only in a frame or two. Once the run has ended, it is on no card.
  if (uploaded) lastDrawn = FrameTime::Real();
}

SDL_Texture* Texture::Upload() {
  if (!halfFile.empty() && usesHalf != IsSmallView()) Release();
  if (!uploaded && !failed) Create();
  if (uploaded && staleTop < staleBottom) SendRows(pixels, staleTop, staleBottom, uploaded, bleeds);
  staleTop = staleBottom = 0;
  lastDrawn = FrameTime::Real();
  return uploaded;
}

void Texture::Create() {
  usesHalf = !halfFile.empty() && IsSmallView();
  Picture decoded = Decode();
  Picture& source = file.empty() ? pixels : decoded;
  const PixelSize made = isTarget || !keepsPixels ? size : PixelSize{source.Width(), source.Height()};
  uploaded = SDL_CreateTexture(Window::Renderer(), SDL_PIXELFORMAT_RGBA32,
                               isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, made.width,
                               made.height);
  if (!uploaded) {
    failed = true;
    return Log::Error("Cannot make a texture of {}: {}", file.empty() ? "a picture" : file.string(),
                      SDL_GetError());
  }

  RunState<UploadedTextures>().all.push_back(this);
  SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
  staleTop = staleBottom = 0;
  if (isTarget) {
    Surface(*this).Clear({0, 0, 0, 0});
  } else if (!file.empty()) {
    SendAndLetGo(decoded, uploaded);
  } else {
    SendRows(source, 0, source.Height(), uploaded, bleeds);
    SendClearRows(source.Height(), made.height, uploaded, made.width);
  }
  if (!keepsPixels) pixels = Picture();
}

void Texture::Lengthen(int rows) {
  rows = std::min(rows, size.height);
  if (rows > pixels.Height()) pixels = Lengthened(pixels, size.width, rows);
}

Picture Texture::Decode() {
  if (file.empty()) return {};
  const std::filesystem::path& wanted = usesHalf ? halfFile : file;
  // The view may have changed size since the prefetch.
  const bool prefetchFits = prefetch && prefetch->File() == wanted;
  if (!prefetchFits)
    WorkNotes::Note("decode", wanted.native());
  else if (!prefetch->IsDone())
    WorkNotes::Note("wait for", wanted.native());
  std::optional<Picture> decoded = prefetchFits ? prefetch->Take() : Picture::Load(wanted);
  DropPrefetch();
  return std::move(decoded).value_or(Picture());
}

void Texture::DropPrefetch() {
  if (!prefetch) return;
  prefetch.reset();
  std::erase(RunState<PrefetchingTextures>().all, this);
}

void Texture::Release() {
  if (!uploaded) return;
  SDL_DestroyTexture(std::exchange(uploaded, nullptr));
  std::erase(RunState<UploadedTextures>().all, this);
}

void Texture::ReleaseIdle() {
  if (auto* textures = RunStateIfAny<UploadedTextures>()) {
    const double now = FrameTime::Real();
    const auto change = std::exchange(textures->change, std::nullopt);
    const auto close = std::exchange(textures->close, std::nullopt);
    for (size_t i = textures->all.size(); i-- > 0;) {
      Texture& texture = *textures->all[i];
      if (texture.file.empty() || texture.holds > 0) continue;
      const bool leftBehind = change && texture.lastDrawn < now && texture.lastWanted >= change->previous &&
                              texture.lastWanted < change->since;
      // What opens as it closes asks for its art then, though it may show nothing until a frame later.
      const bool closedWith = close && texture.lastDrawn >= close->since && texture.lastDrawn < now &&
                              texture.lastWanted < close->at;
      if (leftBehind || closedWith || now - texture.lastDrawn > kIdleSeconds) texture.Release();
    }
  }
  // Each upload takes its texture off the list. Held only as pixels, pages waiting for their first drawing
  // would add to the peak of memory.
  if (auto* prefetching = RunStateIfAny<PrefetchingTextures>())
    for (size_t i = prefetching->all.size(); i-- > 0;)
      if (Texture& texture = *prefetching->all[i]; texture.prefetch->IsDone()) {
        texture.Upload();
        texture.lastDrawn -= kIdleSeconds - kUndrawnSeconds;
      }
}

void Texture::ReleaseLeftBehind(double previous, double since) {
  auto* textures = RunStateIfAny<UploadedTextures>();
  if (!textures) return;
  // Two before a frame is drawn: what the first made has gone as well.
  const auto& pending = textures->change;
  textures->change = UploadedTextures::Change{pending ? std::min(pending->previous, previous) : previous,
                                              pending ? std::max(pending->since, since) : since};
}

void Texture::ReleaseUndrawnSince(double since) {
  if (auto* textures = RunStateIfAny<UploadedTextures>()) {
    const auto& pending = textures->close;
    textures->close =
        UploadedTextures::Close{pending ? std::min(pending->since, since) : since,
                                pending ? std::min(pending->at, FrameTime::Real()) : FrameTime::Real()};
  }
}

bool Texture::IsReleasePending() {
  const auto* textures = RunStateIfAny<UploadedTextures>();
  return textures && textures->change;
}
