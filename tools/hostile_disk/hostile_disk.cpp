// Loaded with LD_PRELOAD, it makes one folder a full disk or a read-only one, with no root and no mount.
//
//   HOSTILE_FOLDER=/path          the folder; nothing outside it is touched
//   HOSTILE_ROOM=bytes            what may still be written under it, in all; then ENOSPC
//   HOSTILE_READ_ONLY=1           no file there opens for writing, and nothing is made, moved or removed:
//   EROFS

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

// Looks past this library to the next definition of the name, normally the one in libc. Calling
// write or open directly from here would only come back to the wrappers below.
template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The environment is read once, at the first call, so later changes to it have no effect. An empty
// value counts as unset, and then no path is inside.
const char* Folder() {
  static const char* folder = std::getenv("HOSTILE_FOLDER");
  return folder && *folder ? folder : nullptr;
}

bool IsInside(const char* path) {
  const char* folder = Folder();
  if (!folder || !path) return false;
  char absolute[PATH_MAX];
  if (path[0] != '/') {
    if (!getcwd(absolute, sizeof absolute)) return false;
    // A relative path is judged from the current directory. The sizes leave one byte for the
    // terminator that strncat adds.
    std::strncat(absolute, "/", sizeof absolute - std::strlen(absolute) - 1);
    std::strncat(absolute, path, sizeof absolute - std::strlen(absolute) - 1);
    path = absolute;
  }
  const size_t length = std::strlen(folder);
  // The character after the prefix must end a path component: with /tmp/a as the folder, /tmp/a
  // and /tmp/a/b are inside and /tmp/ab is not. Give the folder without a closing slash, since
  // with /tmp/a/ the path /tmp/a/b would not match.
  return std::strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

bool IsInside(int descriptor) {
  // Standard input, output and error are left alone, even when they are redirected into the
  // folder.
  if (descriptor <= STDERR_FILENO || !Folder()) return false;
  char link[64], path[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  // readlink adds no terminator, so one byte is kept free for it.
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  return IsInside(path);
}

// Only the presence of the variable counts, so a value of 0 switches this on as well.
bool IsReadOnly() {
  static const bool readOnly = std::getenv("HOSTILE_READ_ONLY") != nullptr;
  return readOnly;
}

// How much of this write fits; -1 with errno set when nothing does.
ssize_t Room(int descriptor, size_t wanted) {
  static const char* limit = std::getenv("HOSTILE_ROOM");
  // Writes elsewhere are granted whole and use up no room.
  if (!limit || !IsInside(descriptor)) return static_cast<ssize_t>(wanted);
  // One count for the whole process, shared by all threads and by the three write calls. Removing
  // a file gives no room back.
  static std::atomic<long long> left = std::atoll(limit);
  long long now = left.load();
  long long granted = 0;
  // When another thread takes room in between, the exchange fails and reloads now, so the grant is
  // worked out again. With 10 bytes left, a write of 16 is granted 10, and the next one, for the
  // other 6, gets ENOSPC.
  do {
    granted = std::min<long long>(now, static_cast<long long>(wanted));
  } while (!left.compare_exchange_weak(now, now - granted));
  // A write of no bytes succeeds even on the full disk.
  if (granted > 0 || wanted == 0) return static_cast<ssize_t>(granted);
  errno = ENOSPC;
  return -1;
}

bool RefusesWriting(const char* path, int flags) {
  if (!IsReadOnly() || !IsInside(path)) return false;
  // O_RDONLY has no bit of its own to test, so the writing flags are looked for instead. O_CREAT
  // and O_TRUNC count even when the file is opened for reading, as they change the folder.
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) == 0) return false;
  errno = EROFS;
  return true;
}

bool RefusesChange(const char* path) {
  if (!IsReadOnly() || !IsInside(path)) return false;
  errno = EROFS;
  return true;
}

// The caller passes a mode only with flags that can create a file; without any of these bits the
// argument is not read and 0 is passed on. The list comes by reference, so the caller's va_end
// closes the same one.
mode_t ModeOf(int flags, va_list& rest) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0; }

}  // namespace

extern "C" {

// The refusal comes before the real call, so a refused open neither creates nor empties the file.
// The name also serves as the string to look up.
#define HOSTILE_OPEN(name)                                                 \
  int name(const char* path, int flags, ...) {                             \
    va_list rest;                                                          \
    va_start(rest, flags);                                                 \
    const mode_t mode = ModeOf(flags, rest);                               \
    va_end(rest);                                                          \
    if (RefusesWriting(path, flags)) return -1;                            \
    return Next<int (*)(const char*, int, ...)>(#name)(path, flags, mode); \
  }
HOSTILE_OPEN(open)
HOSTILE_OPEN(open64)

#define HOSTILE_OPENAT(name)                                                            \
  int name(int folder, const char* path, int flags, ...) {                              \
    va_list rest;                                                                       \
    va_start(rest, flags);                                                              \
    const mode_t mode = ModeOf(flags, rest);                                            \
    va_end(rest);                                                                       \
    if (RefusesWriting(path, flags)) return -1;                                         \
    return Next<int (*)(int, const char*, int, ...)>(#name)(folder, path, flags, mode); \
  }
HOSTILE_OPENAT(openat)
HOSTILE_OPENAT(openat64)

ssize_t write(int descriptor, const void* bytes, size_t count) {
  // Passing on the granted size rather than the count gives the caller an ordinary short write
  // when room runs out.
  const ssize_t room = Room(descriptor, count);
  return room < 0 ? -1 : Next<ssize_t (*)(int, const void*, size_t)>("write")(descriptor, bytes, room);
}

// The offset plays no part in the count: writing over old bytes costs as much as adding new ones.
ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  const ssize_t room = Room(descriptor, count);
  return room < 0
             ? -1
             : Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(descriptor, bytes, room, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
  const ssize_t room = Room(descriptor, count);
  return room < 0 ? -1
                  : Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(descriptor, bytes, room,
                                                                                     offset);
}

// Only a question about writing is refused; whether a file exists or can be read is answered by
// the real call.
int access(const char* path, int mode) {
  if ((mode & W_OK) && RefusesChange(path)) return -1;
  return Next<int (*)(const char*, int)>("access")(path, mode);
}

int mkdir(const char* path, mode_t mode) {
  return RefusesChange(path) ? -1 : Next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int unlink(const char* path) { return RefusesChange(path) ? -1 : Next<int (*)(const char*)>("unlink")(path); }

// One end inside the folder is enough, so moving a file in or out is refused as well.
int rename(const char* from, const char* to) {
  return RefusesChange(from) || RefusesChange(to)
             ? -1
             : Next<int (*)(const char*, const char*)>("rename")(from, to);
}

}  // extern "C"
