/*
 * Opens shared libraries by name, looks up their symbols, and lets a named load run ahead on a
 * thread of its own. A name's entry in the run's map keeps it from being loaded twice, and the
 * entry's `done` flag is what IsLoadingSoon reads while the thread works.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/log.h"
#include "platform/run_state.h"

SharedLibrary::SharedLibrary(std::string name) : name(std::move(name)) {
  // RTLD_NOW makes an unresolved symbol fail here, where it can be thrown, and not at some later
  // call.
  handle = dlopen(this->name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) throw std::runtime_error(fmt::format("Cannot load {}: {}", this->name, dlerror()));
}

SharedLibrary::~SharedLibrary() { dlclose(handle); }

void* SharedLibrary::Address(const char* symbol) const {
  dlerror();
  void* address = dlsym(handle, symbol);
  if (!address) throw std::runtime_error(fmt::format("{} has no {}", name, symbol));
  return address;
}

void ReportMissingLibrary(std::string_view failure, const std::exception& error) {
  Log::Error("{}: {}", failure, error.what());
}

namespace {

struct Loading {
  std::thread thread;
  std::atomic<bool> done = false;
};

// Joined as the run ends, if nothing has waited for them before.
struct SoonLoads {
  ~SoonLoads() {
    for (auto& [name, loading] : byName)
      if (loading.thread.joinable()) loading.thread.join();
  }

  std::map<std::string, Loading, std::less<>> byName;
};

}  // namespace

void LoadSoon(std::string_view name, std::function<void()> load) {
  auto [entry, isNew] = RunState<SoonLoads>().byName.try_emplace(std::string(name));
  if (!isNew) return;
  Loading& loading = entry->second;
  // The thread can hold a reference to its entry because a map's nodes stay where they are when
  // other names are added.
  loading.thread = std::thread([&loading, load = std::move(load)] {
    load();
    loading.done = true;
  });
}

bool IsLoadingSoon(std::string_view name) {
  const SoonLoads* loads = RunStateIfAny<SoonLoads>();
  if (!loads) return false;
  const auto found = loads->byName.find(name);
  return found != loads->byName.end() && !found->second.done;
}
