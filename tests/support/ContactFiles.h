#pragma once
// Helpers for tests on real contact files in a temporary folder.
#include "contacts/ContactRecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>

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
