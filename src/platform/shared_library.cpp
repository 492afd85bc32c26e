#include "platform/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

#include "platform/log.h"

SharedLibrary::SharedLibrary(std::string name) : name(std::move(name)) {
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
