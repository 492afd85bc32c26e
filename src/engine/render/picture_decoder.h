#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/picture.h"

// A picture file that worker threads decode, so that the main thread only waits if it needs the pixels
// before they are ready. Files are taken in the order they were asked for; one whose decoding is dropped
// before a worker reaches it is skipped, and one needed before a worker reaches it is decoded by whoever
// needs it, rather than waiting behind the others.
class PictureDecoding {
 public:
  static std::shared_ptr<PictureDecoding> Start(std::filesystem::path file);

  const std::filesystem::path& File() const { return file; }
  bool IsDone();
  // Waits for the worker if need be. Nothing for a missing or damaged file.
  std::optional<Picture> Take();

 private:
  friend struct DecodeWorker;
  explicit PictureDecoding(std::filesystem::path file) : file(std::move(file)) {}
  // True for the one caller that is to decode it.
  bool Claim();
  void Finish(std::optional<Picture> decoded);

  const std::filesystem::path file;
  std::mutex mutex;
  std::condition_variable finished;
  bool started = false, done = false;
  std::optional<Picture> picture;
};
