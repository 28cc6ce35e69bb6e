// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a test's child process (LD_PRELOAD) where no folder can be made append-only:
// a journal ("...-journal") cannot be removed, as in an append-only folder.
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isJournal(const char* path) {
  static const char kEnd[] = "-journal";
  const size_t length = path ? std::strlen(path) : 0;
  return length >= sizeof kEnd - 1 && std::strcmp(path + length - (sizeof kEnd - 1), kEnd) == 0;
}

}  // namespace

extern "C" int unlink(const char* path) {
  if (isJournal(path)) {
    errno = EPERM;
    return -1;
  }
  static auto real = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unlink"));
  return real(path);
}

extern "C" int unlinkat(int dirfd, const char* path, int flags) {
  if (isJournal(path)) {
    errno = EPERM;
    return -1;
  }
  static auto real = reinterpret_cast<int (*)(int, const char*, int)>(dlsym(RTLD_NEXT, "unlinkat"));
  return real(dirfd, path, flags);
}
