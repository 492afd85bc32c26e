// The main of every test program: it answers --help and refuses an unknown option as the game's own programs
// do.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

int main(int count, char** arguments) {
  const std::string name = std::filesystem::path(arguments[0]).filename().string();
  const std::string usage = "Usage: " + name + " [--gtest_filter=PATTERN] [--gtest_OPTION]...\n";
  bool help = false;
  for (int at = 1; at < count && !help; ++at)
    if (const std::string_view word = arguments[at]; word == "--help" || word == "-h") {
      std::cout << "Runs the tests of " << name << "'s part of Zukiholm.\n" << usage << "\n";
      help = true;
    }
  // Prints the library's own options after ours.
  testing::InitGoogleMock(&count, arguments);
  if (help) return 0;
  if (count > 1) {
    std::cerr << name << ": unknown option " << arguments[1] << "\n\n" << usage;
    return 2;
  }
  return RUN_ALL_TESTS();
}
