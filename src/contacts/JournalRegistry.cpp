// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/JournalRegistry.h"

#include "core/FileWrites.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace journalregistry {
namespace {

constexpr char kFirstLine[] = "zentrova journals 1";
constexpr qint64 kLargest = 1 << 20;  // far more than any number of pending journals
constexpr int kLockTries = 50;
constexpr auto kLockWait = std::chrono::milliseconds(10);

struct Entry {
  quint64 device = 0, inode = 0;
  QByteArray journal;
  bool operator==(const Entry&) const = default;
};

QByteArray absolute(const QByteArray& path) {
  if (path.startsWith('/')) return path;
  char* here = ::getcwd(nullptr, 0);
  if (!here) return path;
  const QByteArray out = QByteArray(here) + "/" + path;
  std::free(here);
  return out;
}

QByteArray folder() {
  // Relative base folders are to be ignored, as if unset.
  const QByteArray state = qgetenv("XDG_STATE_HOME");
  if (state.startsWith('/')) return state + "/zentrova";
  const QByteArray home = qgetenv("HOME");
  return home.startsWith('/') ? home + "/.local/state/zentrova" : QByteArray();
}

// The folder and any missing folder above it, for the user alone.
void makeFolder(const QByteArray& path) {
  for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
    ::mkdir(path.left(slash).constData(), 0700);
  ::mkdir(path.constData(), 0700);
}

// Lines "DEVICE INODE JOURNAL" with the journal's path percent-encoded; anything else (a line
// cut short by a crash, damage) is skipped.
std::vector<Entry> parse(const QByteArray& text) {
  std::vector<Entry> entries;
  const QList<QByteArray> lines = text.split('\n');
  // The last piece has no line end: complete lines only.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QList<QByteArray> words = lines[i].split(' ');
    if (words.size() != 3) continue;
    bool deviceOk = false, inodeOk = false;
    Entry e{words[0].toULongLong(&deviceOk), words[1].toULongLong(&inodeOk), QByteArray::fromPercentEncoding(words[2])};
    if (deviceOk && inodeOk && e.journal.startsWith('/') && !e.journal.contains('\0')) entries.push_back(e);
  }
  return entries;
}

QByteArray format(const std::vector<Entry>& entries) {
  QByteArray text = QByteArray(kFirstLine) + "\n";
  for (const Entry& e : entries)
    text += QByteArray::number(e.device) + " " + QByteArray::number(e.inode) + " " + e.journal.toPercentEncoding("/") + "\n";
  return text;
}

struct Locked {
  int fd = -1;
  ~Locked() {
    if (fd >= 0) ::close(fd);  // and with it the lock
  }
};

// The list opened and locked (shared to read, alone to write); false when it cannot be had.
bool openLocked(bool write, Locked& list) {
  const QByteArray dir = folder();
  if (dir.isEmpty()) return false;
  if (write) makeFolder(dir);
  const int flags = (write ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  list.fd = ::open((dir + "/journals").constData(), flags, 0600);
  struct stat s {};
  if (list.fd < 0 || ::fstat(list.fd, &s) != 0 || !S_ISREG(s.st_mode)) return false;
  for (int tries = 0; tries < kLockTries; ++tries) {
    if (::flock(list.fd, (write ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno == ENOLCK;  // a file system without locks
    std::this_thread::sleep_for(kLockWait);
  }
  return false;
}

std::vector<Entry> readAll(int fd) {
  struct stat s {};
  if (::fstat(fd, &s) != 0) return {};
  QByteArray text(std::min<qint64>(s.st_size, kLargest), Qt::Uninitialized);
  try {
    text.truncate(files::readAt(fd, text.data(), text.size(), 0));
  } catch (const AppError&) {
    return {};
  }
  return parse(text);
}

void rewrite(const std::function<void(std::vector<Entry>&)>& edit) {
  Locked list;
  if (!openLocked(true, list)) return;
  const std::vector<Entry> read = readAll(list.fd);
  std::vector<Entry> entries = read;
  edit(entries);
  std::erase_if(entries, [](const Entry& e) {
    struct stat s {};
    return ::lstat(e.journal.constData(), &s) != 0 && errno == ENOENT;
  });
  if (entries == read) return;
  const QByteArray text = format(entries);
  struct stat before {};
  ::fstat(list.fd, &before);
  try {
    files::writeAt(list.fd, text.constData(), text.size(), 0);
    files::truncate(list.fd, text.size());
    files::flush(list.fd);
    if (before.st_size == 0) files::syncFolder(folder());
  } catch (const AppError&) {
    // A list that cannot be written leaves the journal beside its file, found through that name.
  }
}

}  // namespace

QByteArray path() {
  const QByteArray dir = folder();
  return dir.isEmpty() ? dir : dir + "/journals";
}

void add(quint64 device, quint64 inode, const QByteArray& journal) {
  const Entry entry{device, inode, absolute(journal)};
  rewrite([&](std::vector<Entry>& entries) {
    if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
  });
}

void remove(quint64 device, quint64 inode, const QByteArray& journal) {
  const Entry entry{device, inode, absolute(journal)};
  rewrite([&](std::vector<Entry>& entries) { std::erase(entries, entry); });
}

std::vector<QByteArray> journalsOf(quint64 device, quint64 inode) {
  Locked list;
  if (!openLocked(false, list)) return {};
  std::vector<QByteArray> out;
  for (const Entry& e : readAll(list.fd))
    if (e.device == device && e.inode == inode && std::find(out.begin(), out.end(), e.journal) == out.end())
      out.push_back(e.journal);
  return out;
}

}  // namespace journalregistry
