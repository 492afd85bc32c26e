#include "engine/video/film_pictures.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/work_notes.h"
#include "engine/video/theora_reader.h"
#include "platform/picture.h"
#include "platform/run_state.h"

namespace {

// Pictures made ahead, the one due included. Each is a whole picture of memory, and the worker, being several
// times faster than the film, needs few to stay ahead.
constexpr int kAhead = 2;

struct MadePicture {
  int number = 0;
  Picture picture;
};

}  // namespace

// A thread for each film, from its opening until it has let go of it: its pictures can only be decoded one
// after another, and most runs play no film at all, so a thread kept for them would mostly sleep.
struct FilmPictures::Worker {
  Worker(TheoraReader& reader, MadePicture first) : reader(reader), spare(kAhead - 1) {
    made.push_back(std::move(first));
    thread = std::thread(&Worker::Work, this);
  }

  // Once closed.
  ~Worker() { thread.join(); }

  // It stops after the picture in its hands, and frees the reader with the rest.
  void Close(std::unique_ptr<TheoraReader> owned) {
    {
      const std::lock_guard lock(mutex);
      kept = std::move(owned);
      closing = true;
    }
    changed.notify_all();
  }

  // A picture that is late already is not worth making, unless the window would otherwise have nothing newer.
  bool WorthMaking(int number) const { return number >= wanted || (made.empty() && !waiting); }

  void DropBefore(int number) {
    while (!made.empty() && made.front().number < number) {
      spare.push_back(std::move(made.front().picture));
      made.pop_front();
    }
    changed.notify_all();
  }

  void Work() {
    MakePictures();
    // Megabytes of pictures and the decoder, freed here rather than on the thread that closed the film.
    packets.clear();
    made.clear();
    spare.clear();
    kept.reset();
    finished = true;
  }

  void MakePictures() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] {
        return closing || (!packets.empty() && (!WorthMaking(packets.front().number) || !spare.empty()));
      });
      if (closing) return;
      const FilmPacket packet = std::move(packets.front());
      packets.pop_front();
      const bool make = WorthMaking(packet.number);
      Picture picture;
      if (make) {
        picture = std::move(spare.back());
        spare.pop_back();
      }
      lock.unlock();
      reader.Decode(packet);
      if (make) reader.CurrentPicture(picture);
      lock.lock();
      if (make) {
        made.push_back({packet.number, std::move(picture)});
        changed.notify_all();
      }
    }
  }

  TheoraReader& reader;
  std::mutex mutex;
  // Both sides wait on it: the worker for packets and spare pictures, the caller for a picture it must have.
  std::condition_variable changed;
  std::deque<FilmPacket> packets;
  std::deque<MadePicture> made;
  std::vector<Picture> spare;
  // The caller's latest due picture.
  int wanted = 1;
  bool waiting = false;
  bool closing = false;
  // The reader, once the film is closed: the worker may still be using it.
  std::unique_ptr<TheoraReader> kept;
  std::atomic<bool> finished = false;
  std::thread thread;
};

// The workers of closed films, finishing on their own. Each is joined once it has, or as the run ends.
struct ClosingFilms {
  void Add(std::unique_ptr<FilmPictures::Worker> worker) {
    std::erase_if(workers, [](const auto& closed) { return closed->finished.load(); });
    workers.push_back(std::move(worker));
  }

  std::vector<std::unique_ptr<FilmPictures::Worker>> workers;
};

FilmPictures::FilmPictures() = default;

FilmPictures::~FilmPictures() {
  if (!worker) return;
  // Its worker may be halfway through a picture, and freeing takes milliseconds: it does both on its own.
  worker->Close(std::move(reader));
  RunState<ClosingFilms>().Add(std::move(worker));
}

std::unique_ptr<FilmPictures> FilmPictures::Open(const std::filesystem::path& file) {
  std::unique_ptr<FilmPictures> pictures(new FilmPictures);
  pictures->reader = TheoraReader::Open(file);
  FilmPacket packet;
  if (!pictures->reader || !pictures->reader->ReadFrame(packet)) return nullptr;
  // Whoever opens a film shows its first picture at once, so there is nothing to gain by waiting for it.
  WorkNotes::Note("decode", file.native());
  pictures->name = file.native();
  MadePicture first{.number = packet.number};
  pictures->reader->Decode(packet);
  pictures->reader->CurrentPicture(first.picture);
  pictures->worker = std::make_unique<Worker>(*pictures->reader, std::move(first));
  pictures->Has(1);
  return pictures;
}

int FilmPictures::Width() const { return reader->Width(); }
int FilmPictures::Height() const { return reader->Height(); }
double FilmPictures::FramesPerSecond() const { return reader->FramesPerSecond(); }

bool FilmPictures::Has(int number) {
  FilmPacket packet;
  while (!readAll && reader->FramesRead() < number + kAhead) {
    readAll = !reader->ReadFrame(packet);
    if (readAll) break;
    {
      const std::lock_guard lock(worker->mutex);
      worker->packets.push_back(std::move(packet));
    }
    worker->changed.notify_all();
  }
  return number <= reader->FramesRead();
}

bool FilmPictures::Show(int number, bool wait, const std::function<void(const Picture&)>& show) {
  number = std::min(number, reader->FramesRead());
  if (number <= shown) return false;
  Worker& work = *worker;
  std::unique_lock lock(work.mutex);
  work.wanted = number;
  if (wait) {
    work.waiting = true;
    const auto ready = [&] {
      work.DropBefore(number);
      return !work.made.empty();
    };
    if (!ready()) {
      WorkNotes::Note("wait for", name);
      work.changed.wait(lock, ready);
    }
    work.waiting = false;
  }
  int latest = 0;
  for (const MadePicture& made : work.made)
    if (made.number <= number) latest = made.number;
  work.DropBefore(latest);
  if (latest == 0) return false;

  MadePicture next = std::move(work.made.front());
  work.made.pop_front();
  lock.unlock();
  show(next.picture);
  shown = next.number;
  lock.lock();
  work.spare.push_back(std::move(next.picture));
  work.changed.notify_all();
  return true;
}
