#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/event.h"
#include "engine/video/film_clip.h"

class Texture;
class FilmPictures;
struct Playback;

// Plays a film into a texture, with its sound, in real time whatever the time scale. It shows nothing by
// itself: give its texture to an image once it is prepared.
class FilmPlayer : public Component {
 public:
  static void Describe(Type<FilmPlayer>& type);

  FilmPlayer();
  ~FilmPlayer() override;

  // Drops whatever was prepared or playing and opens `clip` in the next update. With no clip, or one that
  // cannot be read, it never becomes prepared.
  void Prepare();
  // Prepares first if need be.
  void Play();
  // Raises no end event. As after the end, the last picture stays and the film is no longer prepared.
  void Stop();

  bool IsPrepared() const { return pictures != nullptr; }
  bool IsPlaying() const { return IsPrepared() && wantsToPlay; }
  float Time() const { return static_cast<float>(time); }
  // Null until first prepared, when it holds the first picture. It is replaced only for a film of another
  // size.
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

  FilmClip clip;
  bool playOnEnable = false;
  float volume = 1;
  MixerGroup group;
  Event<> onPrepared;
  Event<> onEnd;

 private:
  void Open();
  void StartSound();
  void Advance();
  void ShowPicture(int number, bool wait);

  std::unique_ptr<FilmPictures> pictures;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Playback> sound;
  std::filesystem::path file;
  double time = 0;
  bool preparing = false;
  bool wantsToPlay = false;
};
