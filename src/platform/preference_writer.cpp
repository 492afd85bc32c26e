/*
 * Commits preferences on a thread of its own, so callers hand over changes without waiting for the
 * disk. Submitted changes gather in a map under the mutex; the worker takes the whole map, writes
 * it unlocked, and merges it back on failure. One condition variable wakes both the worker and
 * those waiting for it.
 */
#include "platform/preference_writer.h"

#include <utility>

#include "platform/log.h"

PreferenceWriter::PreferenceWriter(PreferenceFile file)
    : file(std::move(file)), worker(&PreferenceWriter::Work, this) {}

PreferenceWriter::~PreferenceWriter() {
  {
    std::lock_guard lock(mutex);
    closing = true;
  }
  changed.notify_all();
  worker.join();
}

void PreferenceWriter::Submit(PreferenceChanges changes) {
  std::lock_guard lock(mutex);
  // A merge keeps the entries already there, so the newer ones win.
  changes.merge(pending);
  pending = std::move(changes);
  requested = true;
  changed.notify_all();
}

void PreferenceWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !requested && !writing; });
}

bool PreferenceWriter::HasFailed() {
  std::lock_guard lock(mutex);
  return failed;
}

void PreferenceWriter::Work() {
  file.KeepCopy();
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return requested || closing; });
    // Closing alone does not end the loop: a request already made still gets its one try.
    if (!requested) return;
    PreferenceChanges changes = std::exchange(pending, {});
    requested = false;
    writing = true;
    lock.unlock();
    bool written = TryWrite(changes);
    lock.lock();
    // Keys submitted again during the write keep their newer values.
    if (!written) pending.merge(changes);
    failed = !written;
    writing = false;
    changed.notify_all();
  }
}

bool PreferenceWriter::TryWrite(const PreferenceChanges& changes) {
  try {
    file.Write(changes);
    if (failed) Log::Info("Saving works again.");
    return true;
  } catch (const std::exception& error) {
    if (!failed) Log::Error("Cannot save the game: {}. Trying again every second.", error.what());
    return false;
  }
}
