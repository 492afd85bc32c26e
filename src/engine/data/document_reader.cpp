/*
 * Hands documents from a worker thread to the threads that ask for them. A path moves from queued
 * to reading to read under the mutex, and stays in asked until Take removes it. One condition
 * variable serves both directions, so each waiter tests its own condition on waking.
 */
#include "engine/data/document_reader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/work_notes.h"

// The worker is the last member, so its thread starts once the mutex and the queues exist.
DocumentReader::DocumentReader(std::filesystem::path folder)
    : folder(std::move(folder)), worker(&DocumentReader::Work, this) {}

DocumentReader::~DocumentReader() {
  {
    std::lock_guard lock(mutex);
    closing = true;
  }
  changed.notify_all();
  worker.join();
}

std::shared_ptr<const Json> DocumentReader::Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) return nullptr;
  return std::make_shared<const Json>(Json::parse(stream, nullptr, false));
}

void DocumentReader::Ask(const std::string& path) {
  {
    std::lock_guard lock(mutex);
    if (!asked.insert(path).second) return;
    queued.push_back(path);
  }
  changed.notify_all();
}

std::optional<std::shared_ptr<const Json>> DocumentReader::Take(const std::string& path) {
  std::unique_lock lock(mutex);
  const auto wanted = asked.find(path);
  if (wanted == asked.end()) return std::nullopt;
  asked.erase(wanted);
  auto found = read.find(path);
  if (found == read.end()) {
    // Moves the wanted path to the front and keeps the order of the others: with a, b, c queued,
    // taking c gives c, a, b. If it is not queued, the worker is reading it now.
    if (const auto waiting = std::ranges::find(queued, path); waiting != queued.end())
      std::rotate(queued.begin(), waiting, waiting + 1);
    WorkNotes::Note("wait for", path);
    changed.wait(lock, [&] { return read.contains(path); });
    found = read.find(path);
  }
  auto document = std::move(found->second);
  read.erase(found);
  return document;
}

void DocumentReader::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return !queued.empty() || closing; });
    // Closing wins over a filled queue, so documents still waiting are dropped.
    if (closing) return;
    reading = std::move(queued.front());
    queued.pop_front();
    const std::filesystem::path file = folder / (reading + ".json");
    // Reading happens without the lock, so Ask and Take are not held up by a slow file.
    lock.unlock();
    auto document = Read(file);
    lock.lock();
    read[std::exchange(reading, {})] = std::move(document);
    changed.notify_all();
  }
}
