// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run-time failure raised into a handler, with the error number and description the
// run-time error box shows.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <exception>

// The run-time errors the program raises, by name; each number is the one the error box shows.
enum class Err : int {
  InvalidCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  Internal = 51,
  BadFileNumber = 52,
  FileNotFound = 53,
  DeviceIO = 57,
  BadRecordLength = 59,
  DiskFull = 61,
  InputPastEnd = 62,
  BadRecordNumber = 63,
  PermissionDenied = 70,
  PathFileAccess = 75,
  PathNotFound = 76,
  InvalidFileFormat = 321,
  InvalidArrayIndex = 381,
  PrinterError = 482,
  Cancelled = 32755,
};

struct NamedError {
  Err code;
  const char* text;
};

// The one list of the errors' texts.
inline constexpr NamedError kNamedErrors[] = {
    {Err::InvalidCall, QT_TRANSLATE_NOOP("Messages", "Invalid procedure call or argument")},
    {Err::Overflow, QT_TRANSLATE_NOOP("Messages", "Overflow")},
    {Err::OutOfMemory, QT_TRANSLATE_NOOP("Messages", "Out of memory")},
    {Err::Internal, QT_TRANSLATE_NOOP("Messages", "Internal error")},
    {Err::BadFileNumber, QT_TRANSLATE_NOOP("Messages", "Bad file name or number")},
    {Err::FileNotFound, QT_TRANSLATE_NOOP("Messages", "File not found")},
    {Err::DeviceIO, QT_TRANSLATE_NOOP("Messages", "Device I/O error")},
    {Err::BadRecordLength, QT_TRANSLATE_NOOP("Messages", "Bad record length")},
    {Err::DiskFull, QT_TRANSLATE_NOOP("Messages", "Disk full")},
    {Err::InputPastEnd, QT_TRANSLATE_NOOP("Messages", "Input past end of file")},
    {Err::BadRecordNumber, QT_TRANSLATE_NOOP("Messages", "Bad record number")},
    {Err::PermissionDenied, QT_TRANSLATE_NOOP("Messages", "Permission denied")},
    {Err::PathFileAccess, QT_TRANSLATE_NOOP("Messages", "Path/File access error")},
    {Err::PathNotFound, QT_TRANSLATE_NOOP("Messages", "Path not found")},
    {Err::InvalidFileFormat, QT_TRANSLATE_NOOP("Messages", "Invalid file format")},
    {Err::InvalidArrayIndex, QT_TRANSLATE_NOOP("Messages", "Invalid property array index")},
    {Err::PrinterError, QT_TRANSLATE_NOOP("Messages", "Printer error")},
    {Err::Cancelled, QT_TRANSLATE_NOOP("Messages", "Cancel was selected")},
};

constexpr const char* errorText(Err code) {
  for (const NamedError& e : kNamedErrors)
    if (e.code == code) return e.text;
  return QT_TRANSLATE_NOOP("Messages", "Application-defined or object-defined error");
}

// Built from a name only: the number the error box shows is the name's.
struct AppError : std::exception {
  int number = 0;
  QString description;
  // The named error with its own text, or with a description that says more.
  AppError(Err code) : AppError(code, QString::fromLatin1(errorText(code))) {}
  AppError(Err code, QString d) : number(int(code)), description(std::move(d)), what_(description.toUtf8()) {}

  bool is(Err code) const { return number == int(code); }
  // The description, as the error box shows it.
  const char* what() const noexcept override { return what_.constData(); }

 private:
  QByteArray what_;
};
