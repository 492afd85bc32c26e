#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A library opened when it is first needed rather than at start, so that starting does not wait for it and
// for everything it brings in. It stays loaded for the rest of the process, as some set handlers to run at
// exit.
class SharedLibrary {
 public:
  // Throws, naming the library and why it cannot be opened.
  explicit SharedLibrary(std::string name);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

  const std::string& Name() const { return name; }

  // Throws if the library lacks it.
  template <class Function>
  Function* Find(const char* symbol) const {
    return reinterpret_cast<Function*>(Address(symbol));
  }

 private:
  void* Address(const char* symbol) const;

  std::string name;
  void* handle = nullptr;
};

// A member of a table of calls that holds the library's function `symbol`, looked up as the table is made;
// the table keeps its SharedLibrary in a member called `library`, declared first.
// NOLINTBEGIN(bugprone-macro-parentheses): `member` names a member, which takes no parentheses.
#define ZUKI_LIBRARY_CALL(member, symbol) \
  decltype(&::symbol) member = library.Find<decltype(::symbol)>(#symbol)
// NOLINTEND(bugprone-macro-parentheses)

// Logs, as an error, what cannot be done without a library and why.
void ReportMissingLibrary(std::string_view failure, const std::exception& error);

// The one table of calls of that type for the process, made by whichever thread asks first while any others
// wait. Null, with `failure` and the reason logged once, if its library or one of its calls is missing.
template <class Calls>
const Calls* LoadCalls(std::string_view failure) {
  static const std::unique_ptr<const Calls> calls = [failure]() -> std::unique_ptr<const Calls> {
    try {
      return std::make_unique<const Calls>();
    } catch (const std::exception& error) {
      ReportMissingLibrary(failure, error);
      return nullptr;
    }
  }();
  return calls.get();
}

// Runs `load`, which makes some tables of calls, on a thread of its own, so that their first use seldom waits
// for the libraries. Once a run for each name; the run's end joins the thread.
void LoadSoon(std::string_view name, std::function<void()> load);
// Whether that load has begun and not yet finished, so that whoever waits for it can say so.
bool IsLoadingSoon(std::string_view name);
