#pragma once

#include <filesystem>
#include <memory>

class Picture;

// Decodes the pictures of an Ogg Theora file, one after another.
class TheoraReader {
 public:
  // Null when the file is missing, damaged or holds no film, or when films cannot be decoded here.
  static std::unique_ptr<TheoraReader> Open(const std::filesystem::path& path);
  ~TheoraReader();

  int Width() const;
  int Height() const;
  double FramesPerSecond() const;
  int FramesRead() const { return framesRead; }

  // Moves to the next picture; false after the last.
  bool ReadFrame();

  // Into a picture of the film's size, which is made so only if it is not already.
  void CurrentPicture(Picture& into) const;

 private:
  struct Codec;

  TheoraReader();

  std::unique_ptr<Codec> codec;
  int framesRead = 0;
};
