// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests on real contact files in a temporary folder.
#include "contacts/ContactFile.h"
#include "contacts/ContactRecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

inline ContactFields person(const QString& first, const QString& last, const QString& birthdate = {}) {
  ContactFields f;
  f[FName] = first;
  f[LName] = last;
  f[Birthdate] = birthdate;
  return f;
}

// One record's bytes as the program writes them.
inline QByteArray recordBytes(const QString& first, const QString& last, const QString& birthdate = {},
                              bool reminderOn = true) {
  return ContactRecord::fromFields(person(first, last, birthdate), reminderOn).bytes();
}

// Record n (1-based) of a file's bytes.
inline QByteArray recordOf(const QByteArray& file, int n) { return file.mid((n - 1) * kRecordLength, kRecordLength); }

// Runs body as a user without special rights (root may write anywhere, which would hide the
// permission checks) and returns what it returned; -1 when that user cannot be taken on.
inline int asOrdinaryUser(const std::function<int()>& body) {
  if (geteuid() != 0) return body();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(255);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

// What a crash in the middle of a change leaves: change(file) runs in a child process on the
// file opened there and kills it (raise(SIGKILL)) once the change is made, before it counts.
// False when the child ended otherwise.
inline bool killedDuring(const QString& path, const std::function<void(ContactFile&)>& change) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    try {
      change(*ContactFile::open(path));
    } catch (...) {
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}
