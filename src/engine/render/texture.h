#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/picture.h"
#include "platform/window.h"

struct SDL_Texture;
class PictureDecoding;

// Pixels that can be drawn. They reach the graphics card only when first drawn, so making and updating
// textures never opens a window.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static std::shared_ptr<Texture> FromPicture(Picture picture);
  // Read when first drawn, and let go again after a while unused. Small views use `halfFile`, if there is
  // one.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, std::filesystem::path halfFile = {});
  // Transparent white below `top`, which is as wide, to be filled by Update. Until drawn it holds only the
  // rows written so far; once drawn, its pixels are only on the card, where later updates go at once, and it
  // can no longer be read.
  static std::shared_ptr<Texture> Blank(int width, int height, Picture top = {});
  // For a camera to draw into. The camera shares it, so its maker may drop it at any time.
  static std::shared_ptr<Texture> Target(int width, int height);

  Texture(const Texture&) = delete;
  ~Texture();

  PixelSize Size() const { return size; }
  int Width() const { return size.width; }
  int Height() const { return size.height; }

  // Replaces part of a blank or picture texture, measured from its top left.
  void Update(int left, int top, const Picture& part);
  // Lets `paint` change the whole of a blank or picture texture in place, at the same size, which spares a
  // picture and a copy for whatever is redrawn every frame.
  void Repaint(const std::function<void(Picture&)>& paint);
  Picture Read();
  // The same, begun now: one read from its file is decoded on a worker thread, and what this gives waits for
  // it, or decodes it there if no worker has reached it.
  std::function<Picture()> ReadSoon();

  // Starts decoding a file's pixels on the worker thread, for the view size of now. The first upload waits
  // for them if they are not ready; if none comes within a while, they are let go.
  void Prefetch();
  // For the renderer. Null when the pixels cannot be had.
  SDL_Texture* Upload();
  bool IsUploaded() const { return uploaded != nullptr; }
  // Once a drawn frame: lets go of the files that have not been drawn for a while, and uploads what
  // prefetching has decoded.
  static void ReleaseIdle();
  // For a change behind the wipe asked for at `since`, a FrameTime::Real(), after one asked for at
  // `previous`: as the next frame is drawn, lets go of the files that belonged to the previous change, being
  // prefetched since it or drawn as it was made, but that this frame does not draw and nobody has prefetched
  // since. What the frame draws belongs to this change; other files wait out their idle time.
  static void ReleaseLeftBehind(double previous, double since);
  // For the renderer: then it notes what the frame will draw, and calls ReleaseIdle, before drawing it, so
  // that what goes has gone before what comes is made.
  static bool IsReleasePending();
  // For a popup that has closed: the art drawn since `since`, a FrameTime::Real(), that the next frame does
  // not draw goes once that frame is drawn, rather than wait out its idle time.
  static void ReleaseUndrawnSince(double since);
  void NoteDrawn();
  // For the painter, when something of it lies just outside the view and may come in within a few frames:
  // it is kept as if drawn, and its pixels are started, if they are not on the card, by StartAhead.
  void NoteAhead();
  // Once a frame has been drawn, so that decoding what lies ahead never adds to what the frame itself had to
  // decode and hold at once.
  static void StartAhead();
  // While held, its pixels are started and kept, whether drawn or not.
  void Hold();
  void LetGo();

 private:
  friend struct UploadedTextures;
  friend struct PrefetchingTextures;
  Texture() = default;
  void Create();
  bool IsOnlyOnCard() const { return !keepsPixels && uploaded; }
  // A blank's rows from the top, for writing further down.
  void Lengthen(int rows);
  Picture Decode();
  void Release();
  void DropPrefetch();

  PixelSize size;
  Picture pixels;
  std::filesystem::path file, halfFile;
  bool isTarget = false;
  bool usesHalf = false;
  bool failed = false;
  bool aheadPending = false;
  int holds = 0;
  // Only pictures given whole: the cook has already bled its pages, and further.
  bool bleeds = false;
  // A second copy of the glyph pages, films and wipe would cost megabytes that nothing reads.
  bool keepsPixels = true;
  // The rows of `pixels` that have changed since the last upload.
  int staleTop = 0, staleBottom = 0;
  double lastDrawn = 0;
  // When a prefetch last asked for it, whether or not it was already uploaded, or the change behind the
  // wipe that drew it as it was made.
  double lastWanted = -1;
  SDL_Texture* uploaded = nullptr;
  std::shared_ptr<PictureDecoding> prefetch;
};
