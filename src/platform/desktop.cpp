/*
 * Connects the game to the clipboard, the player's browser, notifications and message boxes,
 * through SDL and the notify-send program. DesktopRecord holds what belongs to one run: the
 * clipboard text of a headless run, the accepted addresses and the notifiers still to be
 * collected.
 */
#include "platform/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/utf8.h"
#include "platform/window.h"

namespace {

struct DesktopRecord {
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<pid_t> notifiers;
};

// The opener would also take an option or run a local file.
bool IsSafeToOpen(std::string_view url) {
  // Bytes are compared unsigned, so those of UTF-8 letters do not count as control characters.
  if (std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; })) return false;
  std::string lowered = Utf8::ToLower(url);
  return lowered.starts_with("https://") || lowered.starts_with("http://") || lowered.starts_with("mailto:");
}

}  // namespace

std::string Desktop::Clipboard() {
  if (Window::IsHeadless()) return RunState<DesktopRecord>().clipboard;
  // SDL allocates this text, so SDL_free must release it.
  std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Desktop::SetClipboard(std::string_view text) {
  if (Window::IsHeadless()) {
    RunState<DesktopRecord>().clipboard = text;
  } else if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
  }
}

bool Desktop::OpenUrl(std::string_view url) {
  if (!IsSafeToOpen(url)) return false;
  // The address is recorded before it is opened, and stays in the list if opening fails.
  const std::string& address = RunState<DesktopRecord>().openedUrls.emplace_back(url);
  // SDL hands the address to xdg-open as one argument, with no shell between.
  if (Window::IsHeadless() || SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Warning("Cannot open an address: {}", SDL_GetError());
  return false;
}

const std::vector<std::string>& Desktop::OpenedUrls() { return RunState<DesktopRecord>().openedUrls; }

void Desktop::Notify(std::string_view title, std::string_view body) {
  if (Window::IsHeadless()) return;
  std::vector<pid_t>& notifiers = RunState<DesktopRecord>().notifiers;
  // waitpid gives 0 while a child still runs. Any other answer removes it from the list; without
  // this call, finished notifiers would remain as zombies.
  std::erase_if(notifiers, [](pid_t earlier) { return waitpid(earlier, nullptr, WNOHANG) != 0; });

  // The "--" ends the options, so a title that begins with a dash is still shown as text.
  std::string words[] = {"notify-send", "--app-name=Zukiholm", "--",
                         std::string(title.empty() ? "Zukiholm" : title), std::string(body)};
  std::vector<char*> arguments;
  // The arguments point into the words, which must outlive the spawn, and the list must end with a
  // null pointer.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  if (pid_t notifier = 0;
      posix_spawnp(&notifier, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
    notifiers.push_back(notifier);
}

void Desktop::Alert(std::string_view message) {
  // Started from a menu, the game has no terminal to print to.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zukiholm", std::string(message).c_str(), nullptr);
}
