#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "engine/data/json.h"

// Parses resource documents on a thread of its own, in the order they were asked for, so that a load soon
// after finds its document ready. A document nobody takes stays until the run ends.
class DocumentReader {
 public:
  explicit DocumentReader(std::filesystem::path folder);
  ~DocumentReader();

  void Ask(const std::string& path);
  // The document if it was asked for, waiting while it is read: one still queued goes next. It is null for a
  // missing or damaged file. Empty when it was never asked for.
  std::optional<std::shared_ptr<const Json>> Take(const std::string& path);

  static std::shared_ptr<const Json> Read(const std::filesystem::path& file);

 private:
  void Work();

  std::filesystem::path folder;
  std::mutex mutex;
  std::condition_variable changed;
  // Queued, being read, or read and not yet taken.
  std::set<std::string, std::less<>> asked;
  std::deque<std::string> queued;
  std::string reading;
  std::map<std::string, std::shared_ptr<const Json>, std::less<>> read;
  bool closing = false;
  std::thread worker;
};
