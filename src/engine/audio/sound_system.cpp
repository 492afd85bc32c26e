/*
 * Moves playbacks forward and, when a device is open, streams them to it. Update drops finished or
 * abandoned voices, sees to the speakers, feeds the voices, renders the loopback mix if there is a
 * listener, and last advances positions, so that they include what this frame consumed. The
 * position in the Playback is the lasting record: a stream may be thrown away on a pause or a
 * change of device, and Feed opens another from there.
 */
#include "engine/audio/sound_system.h"

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_stream.h"
#include "platform/log.h"
#include "platform/window.h"

SoundSystem::SoundSystem() = default;
SoundSystem::~SoundSystem() {
  if (opening.valid()) opening.wait();
}

std::shared_ptr<Playback> SoundSystem::Start(Playback playback) {
  auto started = std::make_shared<Playback>(std::move(playback));
  // A sound without length is over at once, which also keeps a zero divisor out of the fmod in
  // Advance.
  started->ended = started->length <= 0;
  voices.emplace_back().playback = started;
  return started;
}

void SoundSystem::UseLoopback(MixListener listener) {
  if (opening.valid()) opening.get();
  ChangeDevice(nullptr);
  // Keeps KeepSpeakers from opening the speakers, also when the listener is empty.
  triedSpeakers = true;
  mixListener = std::move(listener);
  if (!mixListener) return;
  ChangeDevice(SoundDevice::OpenLoopback());
  if (!device) Log::Error("Cannot open the loopback sound device");
}

void SoundSystem::UseSpeakers(Opener open) {
  if (opening.valid()) opening.get();
  ChangeDevice(nullptr);
  mixListener = nullptr;
  triedSpeakers = false;
  openSpeakers = std::move(open);
}

void SoundSystem::Update(double realSeconds) {
  std::erase_if(voices, [](const Voice& voice) {
    const auto playback = voice.playback.lock();
    return !playback || playback->ended;
  });
  if (!voices.empty() && !KeepSpeakers()) return;

  for (Voice& voice : voices) Feed(voice, *voice.playback.lock());
  if (device && mixListener) RenderLoopback(realSeconds);
  for (Voice& voice : voices) Advance(voice, *voice.playback.lock(), realSeconds);
}

void SoundSystem::SetPaused(bool now) {
  paused = now;
  if (device && !mixListener) device->SetPaused(paused);
}

void SoundSystem::ChangeDevice(std::unique_ptr<SoundDevice> next) {
  for (Voice& voice : voices) voice.stream.reset();
  device = std::move(next);
}

bool SoundSystem::KeepSpeakers() {
  if (opening.valid()) {
    // A wait of zero only polls, so the frame is not held up.
    if (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    ChangeDevice(opening.get());
    if (!device) Log::Info("No sound device; playing silently");
    if (device && paused) device->SetPaused(true);
    return true;
  }
  // Clearing triedSpeakers lets the code below try again in this same call.
  if (device && !device->IsConnected()) {
    ChangeDevice(nullptr);
    triedSpeakers = false;
  }
  if (triedSpeakers || (!openSpeakers && Window::IsHeadless())) return true;
  triedSpeakers = true;
  opening = std::async(std::launch::async, openSpeakers ? openSpeakers : SoundDevice::OpenSpeakers);
  return false;
}

void SoundSystem::Feed(Voice& voice, Playback& playback) {
  voice.shape = playback.shape();
  if (!device || playback.paused) {
    voice.stream.reset();
    return;
  }
  if (!voice.stream) {
    auto reader = VorbisReader::Open(playback.file);
    // A file that cannot be opened ends the playback, so it is not tried again every frame.
    playback.ended = !reader;
    if (!reader) return;
    voice.stream = std::make_unique<SoundStream>(std::move(*reader), playback.position);
  }
  voice.stream->Shape(voice.shape.gain, voice.shape.pitch, voice.shape.pan);
  voice.stream->Feed(voice.shape.loop);
}

void SoundSystem::RenderLoopback(double seconds) {
  // The fraction is carried over: 799.5 frames due render 799 and leave 0.5 for the next call.
  unmixedFrames += seconds * SoundDevice::kLoopbackRate;
  const double frames = std::floor(unmixedFrames);
  unmixedFrames -= frames;
  std::vector<float> mix(2 * static_cast<size_t>(frames));
  device->Render(mix);
  mixListener(mix);
}

void SoundSystem::Advance(Voice& voice, Playback& playback, double seconds) {
  if (playback.paused || playback.ended) return;
  // A stream tells what was really heard; without one, 0.5 seconds at pitch 2 move the position by
  // 1.
  playback.position += voice.stream ? voice.stream->TakePlayedSeconds() : seconds * voice.shape.pitch;
  if (voice.shape.loop)
    playback.position = std::fmod(playback.position, playback.length);
  else
    playback.ended = playback.position >= playback.length || (voice.stream && voice.stream->HasEnded());
}
