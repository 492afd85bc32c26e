#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class Picture;

// One picture of a film as it is in the file, not yet decoded.
struct FilmPacket {
  std::vector<unsigned char> bytes;
  // Counting from 1.
  int number = 0;
  int64_t granule = -1;
  int64_t sequence = 0;
  bool last = false;
};

// Decodes the pictures of an Ogg Theora file, one after another. Reading the file and decoding are apart, so
// that each may be on a thread of its own: once open, the two share nothing.
class TheoraReader {
 public:
  // Null when the file is missing, damaged or holds no film, or when films cannot be decoded here.
  static std::unique_ptr<TheoraReader> Open(const std::filesystem::path& path);
  ~TheoraReader();

  int Width() const;
  int Height() const;
  double FramesPerSecond() const;
  int FramesRead() const { return framesRead; }

  // The next picture from the file; false after the last.
  bool ReadFrame(FilmPacket& into);
  // In the order they were read.
  void Decode(const FilmPacket& packet);

  // The last one decoded, into a picture of the film's size, which is made so only if it is not already.
  void CurrentPicture(Picture& into) const;

 private:
  struct Codec;

  TheoraReader();

  std::unique_ptr<Codec> codec;
  int framesRead = 0;
};
