#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/picture.h"

// The phone's share sheet. Here it saves the picture and its text side by side in the data folder.
namespace ShareSheet {

enum class Result { Done, Failed };

struct Saved {
  Picture picture;
  // Empty when it could not be written.
  std::filesystem::path file;
};
// Tells the player what was saved, and calls `close` once they have seen it.
using Presenter = std::function<void(const Saved&, std::function<void()> close)>;

void Show(const std::string& text, const Picture& picture, std::function<void(Result)> onClosed);
// Without one, the desktop is told and the sheet closes at once.
void SetPresenter(Presenter presenter);

}  // namespace ShareSheet
