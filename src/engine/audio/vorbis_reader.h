#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct OggVorbis_File;

// Decodes the Vorbis sound of an Ogg file, which may also hold a film. A frame is one sample of every
// channel.
class VorbisReader {
 public:
  // Starts loading the decoder's library on another thread, which the first sound otherwise waits for.
  static void LoadLibrarySoon();
  // Empty when the file is missing, damaged, or has no mono or stereo sound.
  static std::optional<VorbisReader> Open(const std::filesystem::path& path);

  int Channels() const { return channels; }
  int Rate() const { return rate; }
  double Seconds() const;

  void Seek(double seconds);
  // Returns how many samples it wrote: fewer than asked only at the end of the sound.
  size_t Read(std::span<int16_t> samples);

 private:
  struct Closer {
    void operator()(OggVorbis_File* file) const;
  };

  std::unique_ptr<OggVorbis_File, Closer> file;
  int channels = 0;
  int rate = 0;
};
