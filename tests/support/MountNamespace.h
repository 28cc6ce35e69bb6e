// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mount namespace of a forked child's own, where a test may mount a small disk or make a
// folder read-only without touching the machine's mounts.
#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/wait.h>
#include <vector>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

inline bool writeWholeText(const char* path, const QByteArray& text) {
  const int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool ok = write(fd, text.constData(), size_t(text.size())) == text.size();
  close(fd);
  return ok;
}

// As root directly, else as root of a new user namespace. False where neither may be had.
inline bool ownMountNamespace() {
  if (unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    writeWholeText("/proc/self/setgroups", "deny");
    if (!writeWholeText("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
        !writeWholeText("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
      return false;
  }
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// The folder, seen read-only from here on (a read-only disk), in this namespace alone.
inline bool mountReadOnly(const QByteArray& folder) {
  return mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Runs program (from a forked child, where QProcess has no event loop to lean on) with
// standard output and standard error into files (none: left as they are); its exit code, or
// 124.
inline int spawnAndWait(const QString& program, const QStringList& args, const QString& output, const QString& errors) {
  std::vector<QByteArray> words{QFile::encodeName(program)};
  for (const QString& a : args) words.push_back(QFile::encodeName(a));
  std::vector<char*> argv;
  for (QByteArray& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const QString into[] = {output, errors};
    for (int stream : {1, 2}) {
      if (into[stream - 1].isEmpty()) continue;
      const int fd = open(QFile::encodeName(into[stream - 1]).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd >= 0) dup2(fd, stream);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 124;
}
