#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/preference_file.h"

// The thread that commits preferences. Changes that could not be written go with the next commit, so the file
// only ever holds the whole of some submitted state.
class PreferenceWriter {
 public:
  // The file must have just loaded: the thread's first job is to keep a copy of it.
  explicit PreferenceWriter(PreferenceFile file);
  ~PreferenceWriter();

  void Submit(PreferenceChanges changes);
  void WaitUntilIdle();
  // Whether the latest commit failed.
  bool HasFailed();

 private:
  void Work();
  bool TryWrite(const PreferenceChanges& changes);

  PreferenceFile file;
  std::mutex mutex;
  std::condition_variable changed;
  PreferenceChanges pending;
  bool requested = false;
  bool writing = false;
  bool failed = false;
  bool closing = false;
  std::thread worker;
};
