/*
 * Saves a picture and its text under one name made from the time, logs that, and hands the result
 * to the presenter or, without one, to the desktop. `onClosed` gets the result when `close` is
 * called.
 */
#include "platform/share_sheet.h"

#include <fmt/format.h>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "platform/standins/service_log.h"

namespace {

struct Sheet {
  ShareSheet::Presenter presenter;
};

std::string UnusedName() {
  const std::string first = "pictures/" + Clock::Now().ToString("yyyy-MM-dd_HH-mm-ss");
  std::string name = first;
  // A second picture within the same second gets `_2` and a third `_3`; only the .png is looked
  // for.
  for (int copy = 2; Files::HasData(name + ".png"); ++copy) name = fmt::format("{}_{}", first, copy);
  return name;
}

std::filesystem::path Save(const std::string& text, const Picture& picture) {
  const std::string name = UnusedName();
  // Stops at the first failure, so an empty picture writes nothing and a text is never written
  // without its picture.
  const bool written = !picture.IsEmpty() && Files::WriteData(name + ".png", picture.EncodePng()) &&
                       Files::WriteData(name + ".txt", text);
  return written ? Files::DataFolder() / (name + ".png") : std::filesystem::path();
}

}  // namespace

void ShareSheet::Show(const std::string& text, const Picture& picture, std::function<void(Result)> onClosed) {
  const Saved saved{picture, Save(text, picture)};
  ServiceLog::Record("sharing", "Show", {{"text", text}, {"file", saved.file.string()}});
  const Result result = saved.file.empty() ? Result::Failed : Result::Done;
  // Holds its own copies, as a presenter may call it after Show has returned.
  const auto close = [onClosed = std::move(onClosed), result] { onClosed(result); };
  if (const Presenter& presenter = RunState<Sheet>().presenter) return presenter(saved, close);
  if (result == Result::Done) Desktop::Notify(text, saved.file.string());
  close();
}

void ShareSheet::SetPresenter(Presenter presenter) { RunState<Sheet>().presenter = std::move(presenter); }
