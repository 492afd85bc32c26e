#pragma once

#include <memory>
#include <span>

// Where sound goes: the machine's speakers, or a loopback whose mix is handed back to the caller.
class SoundDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Both are null when there is no such device.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  static std::unique_ptr<SoundDevice> OpenLoopback();

  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  // False once the speakers have been unplugged.
  bool IsConnected() const;
  // Speakers only: holds every sound where it is and rests the mixing thread.
  void SetPaused(bool paused);
  // Loopback only: mixes the next samples, left and right in turn.
  void Render(std::span<float> samples);

 private:
  struct Handles;

  SoundDevice();

  std::unique_ptr<Handles> handles;
};
