// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a test's child process (LD_PRELOAD): a disk that fills up. Writes to files
// under $FULL_DISK_DIR get $FULL_DISK_ROOM bytes in all; the write that crosses the limit
// is cut short, later ones fail with ENOSPC, and statvfs reports no space left there.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

const char* fullFolder() {
  static const char* folder = std::getenv("FULL_DISK_DIR");
  return folder;
}

long long roomLeft = [] {
  const char* room = std::getenv("FULL_DISK_ROOM");
  return room ? std::atoll(room) : 0LL;
}();

bool under(const char* path) {
  const char* folder = fullFolder();
  if (!folder || !path) return false;
  const size_t length = std::strlen(folder);
  return std::strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

bool onFullDisk(int fd) {
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  return under(path);
}

// How many of count bytes the disk still takes.
size_t allowed(int fd, size_t count) {
  if (!onFullDisk(fd)) return count;
  const size_t n = roomLeft <= 0 ? 0 : (static_cast<long long>(count) < roomLeft ? count : size_t(roomLeft));
  roomLeft -= static_cast<long long>(n);
  return n;
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t count) {
  static auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
  const size_t n = allowed(fd, count);
  if (n == 0 && count > 0) return errno = ENOSPC, -1;
  return next(fd, data, n);
}

ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) {
  static auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  const size_t n = allowed(fd, count);
  if (n == 0 && count > 0) return errno = ENOSPC, -1;
  return next(fd, data, n, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t count, off64_t offset) {
  static auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  const size_t n = allowed(fd, count);
  if (n == 0 && count > 0) return errno = ENOSPC, -1;
  return next(fd, data, n, offset);
}

int statvfs(const char* path, struct statvfs* out) {
  static auto next = real<int (*)(const char*, struct statvfs*)>("statvfs");
  const int r = next(path, out);
  if (r == 0 && under(path)) out->f_bavail = out->f_bfree = 0;
  return r;
}

int statvfs64(const char* path, struct statvfs64* out) {
  static auto next = real<int (*)(const char*, struct statvfs64*)>("statvfs64");
  const int r = next(path, out);
  if (r == 0 && under(path)) out->f_bavail = out->f_bfree = 0;
  return r;
}

}  // extern "C"
