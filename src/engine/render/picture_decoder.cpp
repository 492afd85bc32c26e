#include "engine/render/picture_decoder.h"

#include <deque>
#include <thread>
#include <utility>
#include <vector>

#include "platform/run_state.h"

namespace {

// A few, so that the pages a popup or a place needs at once are decoded side by side, while the main thread
// takes any it needs before they reach it. More would only raise the peak of pixels held at once.
constexpr int kDecodeThreads = 3;

}  // namespace

struct DecodeWorker {
  DecodeWorker() {
    for (int i = 0; i < kDecodeThreads; ++i) threads.emplace_back(&DecodeWorker::Work, this);
  }

  ~DecodeWorker() {
    {
      const std::lock_guard lock(mutex);
      closing = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
    // Whoever still holds one must not wait for ever.
    for (const auto& waiting : queue)
      if (const auto decoding = waiting.lock()) decoding->Finish(std::nullopt);
  }

  void Add(std::weak_ptr<PictureDecoding> decoding) {
    {
      const std::lock_guard lock(mutex);
      queue.push_back(std::move(decoding));
    }
    wake.notify_one();
  }

  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [&] { return closing || !queue.empty(); });
      if (closing) return;
      const std::shared_ptr<PictureDecoding> decoding = queue.front().lock();
      queue.pop_front();
      if (!decoding || !decoding->Claim()) continue;
      lock.unlock();
      decoding->Finish(Picture::Load(decoding->File()));
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::weak_ptr<PictureDecoding>> queue;
  bool closing = false;
  std::vector<std::thread> threads;
};

std::shared_ptr<PictureDecoding> PictureDecoding::Start(std::filesystem::path file) {
  std::shared_ptr<PictureDecoding> decoding(new PictureDecoding(std::move(file)));
  RunState<DecodeWorker>().Add(decoding);
  return decoding;
}

bool PictureDecoding::IsDone() {
  const std::lock_guard lock(mutex);
  return done;
}

std::optional<Picture> PictureDecoding::Take() {
  if (Claim()) Finish(Picture::Load(file));
  std::unique_lock lock(mutex);
  finished.wait(lock, [&] { return done; });
  return std::move(picture);
}

bool PictureDecoding::Claim() {
  const std::lock_guard lock(mutex);
  return !std::exchange(started, true);
}

void PictureDecoding::Finish(std::optional<Picture> decoded) {
  {
    const std::lock_guard lock(mutex);
    picture = std::move(decoded);
    done = true;
  }
  finished.notify_all();
}
