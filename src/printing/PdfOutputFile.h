// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF file that is complete or not there. The printer writes into the staged file of an
// OutputFile in the target's folder, which takes the target's name only once the job has
// ended and the file has been checked; a failed or cancelled job leaves the target as it was
// and no partial file. A target that is no regular file (a device, a pipe) or a file the
// program has open as an input is refused.
#include "core/OutputFile.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <exception>

class PdfOutputFile {
 public:
  explicit PdfOutputFile(const QString& target);
  ~PdfOutputFile();
  PdfOutputFile(const PdfOutputFile&) = delete;
  PdfOutputFile& operator=(const PdfOutputFile&) = delete;

  QString target() const { return target_; }
  // Where the printer is to write. Empty when no file can be made there (a missing folder,
  // no rights, no regular file, a file the program reads); throwIfUnwritable() then says why.
  QString writePath() const { return writePath_; }
  // Throws the OutputFileError (or OutputIsInputError) that keeps the file from being made.
  void throwIfUnwritable() const;
  // The job has ended: checks that a whole PDF was written, flushes it and puts it in place.
  // printed false (no page was begun, or the job was cancelled) leaves the target untouched.
  // Throws OutputFileError.
  void commit(bool printed);
  // The printer failed part way (a new page refused): throws why, in the file's terms.
  [[noreturn]] void throwWriteFailure() const;

 private:
  QString target_;
  std::unique_ptr<OutputFile> file_;
  QString writePath_;
  bool staged_elsewhere_ = false;  // the printer writes in the temporary folder
  std::exception_ptr problem_;  // kept whole: a refusal stays a refusal
};

// True when bytes end as a PDF writer ends a finished file: a cross-reference table where
// the trailer says it is, then %%EOF. A file cut short anywhere fails this.
bool isCompletePdf(const QByteArray& bytes);
