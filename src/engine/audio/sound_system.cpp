#include "engine/audio/sound_system.h"

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_stream.h"
#include "platform/log.h"
#include "platform/window.h"

SoundSystem::SoundSystem() = default;
SoundSystem::~SoundSystem() = default;

std::shared_ptr<Playback> SoundSystem::Start(Playback playback) {
  auto started = std::make_shared<Playback>(std::move(playback));
  started->ended = started->length <= 0;
  voices.emplace_back().playback = started;
  return started;
}

void SoundSystem::UseLoopback(MixListener listener) {
  ChangeDevice(nullptr);
  triedSpeakers = true;
  mixListener = std::move(listener);
  if (!mixListener) return;
  ChangeDevice(SoundDevice::OpenLoopback());
  if (!device) Log::Error("Cannot open the loopback sound device");
}

void SoundSystem::Update(double realSeconds) {
  std::erase_if(voices, [](const Voice& voice) {
    const auto playback = voice.playback.lock();
    return !playback || playback->ended;
  });
  if (!voices.empty()) KeepSpeakers();

  for (Voice& voice : voices) Feed(voice, *voice.playback.lock());
  if (device && mixListener) RenderLoopback(realSeconds);
  for (Voice& voice : voices) Advance(voice, *voice.playback.lock(), realSeconds);
}

void SoundSystem::SetPaused(bool paused) {
  if (device && !mixListener) device->SetPaused(paused);
}

void SoundSystem::ChangeDevice(std::unique_ptr<SoundDevice> next) {
  for (Voice& voice : voices) voice.stream.reset();
  device = std::move(next);
}

void SoundSystem::KeepSpeakers() {
  if (device && !device->IsConnected()) {
    ChangeDevice(nullptr);
    triedSpeakers = false;
  }
  if (triedSpeakers || Window::IsHeadless()) return;
  triedSpeakers = true;
  ChangeDevice(SoundDevice::OpenSpeakers());
  if (!device) Log::Info("No sound device; playing silently");
}

void SoundSystem::Feed(Voice& voice, Playback& playback) {
  voice.shape = playback.shape();
  if (!device || playback.paused) {
    voice.stream.reset();
    return;
  }
  if (!voice.stream) {
    auto reader = VorbisReader::Open(playback.file);
    playback.ended = !reader;
    if (!reader) return;
    voice.stream = std::make_unique<SoundStream>(std::move(*reader), playback.position);
  }
  voice.stream->Shape(voice.shape.gain, voice.shape.pitch, voice.shape.pan);
  voice.stream->Feed(voice.shape.loop);
}

void SoundSystem::RenderLoopback(double seconds) {
  unmixedFrames += seconds * SoundDevice::kLoopbackRate;
  const double frames = std::floor(unmixedFrames);
  unmixedFrames -= frames;
  std::vector<float> mix(2 * static_cast<size_t>(frames));
  device->Render(mix);
  mixListener(mix);
}

void SoundSystem::Advance(Voice& voice, Playback& playback, double seconds) {
  if (playback.paused || playback.ended) return;
  playback.position += voice.stream ? voice.stream->TakePlayedSeconds() : seconds * voice.shape.pitch;
  if (voice.shape.loop)
    playback.position = std::fmod(playback.position, playback.length);
  else
    playback.ended = playback.position >= playback.length || (voice.stream && voice.stream->HasEnded());
}
