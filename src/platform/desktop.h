#pragma once

#include <string>
#include <string_view>
#include <vector>

// The desktop around the game. A headless run has a clipboard of its own, and only records what it would
// open.
namespace Desktop {

std::string Clipboard();
void SetClipboard(std::string_view text);

// Hands an http, https or mailto address to the player's own program for it. Anything else is refused.
bool OpenUrl(std::string_view url);
// Every address accepted in this run, oldest first.
const std::vector<std::string>& OpenedUrls();

// Shows a desktop notification, where the desktop offers them. It never waits.
void Notify(std::string_view title, std::string_view body);

// Tells the player why the game cannot start, in a window of its own, and waits until it is closed. Without a
// display it does nothing; it needs no run.
void Alert(std::string_view message);

}  // namespace Desktop
