#include "engine/video/film_player.h"

#include "engine/audio/sound_system.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/video/film_pictures.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/window.h"

REGISTER_TYPE(FilmPlayer);

void FilmPlayer::Describe(Type<FilmPlayer>& type) {
  type.Field("clip", &FilmPlayer::clip).Field("playOnEnable", &FilmPlayer::playOnEnable);
  type.Field("volume", &FilmPlayer::volume).Field("group", &FilmPlayer::group);
  type.Field("onPrepared", &FilmPlayer::onPrepared).Field("onEnd", &FilmPlayer::onEnd);
  type.Operation("Prepare", &FilmPlayer::Prepare).Operation("Play", &FilmPlayer::Play);
  type.Operation("Stop", &FilmPlayer::Stop);
}

FilmPlayer::FilmPlayer() = default;
FilmPlayer::~FilmPlayer() = default;

void FilmPlayer::Prepare() {
  Stop();
  preparing = static_cast<bool>(clip);
}

void FilmPlayer::Play() {
  if (!IsRunning() || IsPlaying()) return;
  if (!IsPrepared()) Prepare();
  wantsToPlay = true;
  if (IsPrepared()) StartSound();
}

void FilmPlayer::Stop() {
  pictures.reset();
  sound.reset();
  time = 0;
  preparing = false;
  wantsToPlay = false;
}

void FilmPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void FilmPlayer::OnUpdate() {
  if (std::exchange(preparing, false))
    Open();
  else if (IsPlaying())
    Advance();
}

void FilmPlayer::Open() {
  file = clip.File();
  pictures = FilmPictures::Open(file);
  if (!pictures) {
    Log::Error("Cannot read the film \"{}\"", clip.Name());
    return Stop();
  }
  if (!texture || texture->Size() != PixelSize{pictures->Width(), pictures->Height()})
    texture = Texture::Blank(pictures->Width(), pictures->Height());
  ShowPicture(1, true);
  if (wantsToPlay) StartSound();
  onPrepared.Raise();
}

void FilmPlayer::StartSound() {
  const auto track = VorbisReader::Open(file);
  if (!track) return;
  const auto shape = [this] { return SoundShape{.gain = std::clamp(volume, 0.0f, 1.0f) * group.Gain()}; };
  sound = RunState<SoundSystem>().Start({.file = file, .length = track->Seconds(), .shape = shape});
}

void FilmPlayer::Advance() {
  // The pictures follow the sound while there is any, so that a slow frame cannot part them.
  time = sound && !sound->ended ? sound->position : time + FrameTime::UnscaledDelta();

  const int due = static_cast<int>(time * pictures->FramesPerSecond()) + 1;
  const bool more = pictures->Has(due);
  // The last picture is the one that stays, so it is waited for even in a window.
  ShowPicture(due, !more);
  if (more) return;
  Stop();
  onEnd.Raise();
}

void FilmPlayer::ShowPicture(int number, bool wait) {
  // A window keeps the last picture rather than wait for the worker; a headless run waits, so that it
  // repeats.
  pictures->Show(number, wait || Window::IsHeadless(),
                 [this](const Picture& picture) { texture->Update(0, 0, picture); });
}
