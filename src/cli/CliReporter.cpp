// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliReporter.h"

#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "core/AppError.h"
#include "core/OutputFile.h"
#include "core/Text.h"

#include <QDir>
#include <QFileInfo>
#include <new>

namespace {

// What the run-time errors mean for a file named on the command line, and whose fault they
// are. An error raised with a description of its own keeps that description.
struct ErrorWords {
  Err code;
  const char* words;
  int exitCode;
};

constexpr ErrorWords kErrorWords[] = {
    {Err::FileNotFound, "no such file", kExitRefused},
    {Err::PathNotFound, "no such folder", kExitRefused},
    {Err::InputPastEnd, "the file is empty", kExitRefused},
    {Err::PermissionDenied, "permission denied", kExitFailure},
    {Err::DiskFull, "the disk is full", kExitFailure},
    {Err::DeviceIO, "the disk could not be read or written (input/output error)", kExitFailure},
    {Err::PathFileAccess, "not a file that can be opened (a folder, a loop of links or too long a name)",
     kExitFailure},
    {Err::OutOfMemory, "not enough memory", kExitFailure},
};

QString shownName(const QString& file) {
  if (file.isEmpty()) return "\"\"";
  return text::escapedControls(QDir::toNativeSeparators(file));
}

}  // namespace

QString oneLineEscaped(QString text) { return text::escapedControls(text.replace("\n\n", " ")); }

void CliReporter::say(const QString& file, const QString& text) const {
  err_ << "zentrova " << command_ << ": ";
  if (!file.isNull()) err_ << shownName(file) << ": ";
  err_ << oneLineEscaped(text) << Qt::endl;
}

void CliReporter::sayDescription(const QString& file, const QString& description) const {
  const QString named = QDir::toNativeSeparators(file);
  if (file.isEmpty() || !description.contains(named)) {
    // "x.csv: the header line ..." after the whole path would name the file twice.
    const QString own = QFileInfo(file).fileName() + ": ";
    say(file, !file.isEmpty() && description.startsWith(own) ? description.mid(own.size()) : description);
    return;
  }
  QStringList parts = description.split(named);
  for (QString& part : parts) part = oneLineEscaped(part);
  err_ << "zentrova " << command_ << ": " << parts.join(shownName(file)) << Qt::endl;
}

int CliReporter::refuse(const QString& reason) const {
  say(QString(), reason);
  return kExitRefused;
}

int CliReporter::refuse(const QString& file, const QString& reason) const {
  say(file.isNull() ? QString("") : file, reason);
  return kExitRefused;
}

void CliReporter::warn(const QString& text) const { say(QString(), "warning: " + text); }

void CliReporter::note(const QString& text) const { say(QString(), text); }

void CliReporter::note(const QString& file, const QString& text) const { say(file.isNull() ? QString("") : file, text); }

int CliReporter::error(const QString& file) const {
  try {
    throw;
  } catch (const ContactFileRefused& e) {
    sayDescription(file, e.description);
    return kExitRefused;
  } catch (const OutputIsInputError& e) {
    // Refused before anything was written: the output would have replaced an input.
    sayDescription(e.path, e.description);
    return kExitRefused;
  } catch (const OutputFileError& e) {
    // It names the file it could not write, which need not be the one the command read.
    sayDescription(e.path, e.description);
    return kExitFailure;
  } catch (const AppError& e) {
    for (const ErrorWords& w : kErrorWords) {
      if (!e.is(w.code)) continue;
      sayDescription(file, e.description == QLatin1String(errorText(w.code)) ? QString(w.words) : e.description);
      return w.exitCode;
    }
    sayDescription(file, e.description);
  } catch (const std::bad_alloc&) {
    say(file, "not enough memory");
  } catch (const std::exception& e) {
    say(file, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    say(file, "an unexpected error occurred");
  }
  return kExitFailure;
}

int CliReporter::guarded(const QString& file, const std::function<int()>& body) const {
  try {
    return body();
  } catch (...) {
    return error(file);
  }
}
