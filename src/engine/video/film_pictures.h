#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class Picture;
class TheoraReader;

// A film's pictures, decoded on a worker thread a few ahead of the one due. The file is read on the caller's
// thread, which therefore knows when the film ends however far behind the worker is.
class FilmPictures {
 public:
  // Null when the film cannot be read. The first picture is ready when it returns.
  static std::unique_ptr<FilmPictures> Open(const std::filesystem::path& file);
  // At once: the worker finishes the picture in its hands and frees what the film held on its own thread,
  // which the run joins later.
  ~FilmPictures();

  int Width() const;
  int Height() const;
  double FramesPerSecond() const;

  // Whether the film has a picture of that number, counting from 1.
  bool Has(int number);
  // Hands `show` the latest picture up to `number` (or up to the last one read) that is ready and later than
  // the one shown before; false if there is none. With `wait` it is exactly that picture, however long it
  // takes.
  bool Show(int number, bool wait, const std::function<void(const Picture&)>& show);

 private:
  friend struct ClosingFilms;
  struct Worker;

  FilmPictures();

  // The file's, for the work notes.
  std::string name;
  std::unique_ptr<TheoraReader> reader;
  std::unique_ptr<Worker> worker;
  int shown = 0;
  bool readAll = false;
};
