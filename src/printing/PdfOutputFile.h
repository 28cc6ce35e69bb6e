#pragma once
// A PDF file that is complete or not there. The printer writes into a hidden file beside
// the target, which takes the target's name only once the job has ended and the file has
// been checked and flushed to disk; a failed or cancelled job leaves the target as it was
// and no partial file. A target that is no regular file (a device, a pipe) is never
// replaced: the finished PDF is written into it.
#include "core/AppError.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The output file could not be written: the description names the path and the reason.
struct OutputFileError : AppError {
  OutputFileError(const QString& path, const QString& reason);
};

class PdfOutputFile {
 public:
  explicit PdfOutputFile(const QString& target);
  ~PdfOutputFile();
  PdfOutputFile(const PdfOutputFile&) = delete;
  PdfOutputFile& operator=(const PdfOutputFile&) = delete;

  QString target() const { return target_; }
  // Where the printer is to write. Empty when no file can be made there (a missing folder,
  // no rights); problem() then says why.
  QString writePath() const { return writePath_; }
  const std::optional<OutputFileError>& problem() const { return problem_; }
  // The job has ended: checks that a whole PDF was written, flushes it and puts it in place.
  // printed false (no page was begun) leaves the target untouched. Throws OutputFileError.
  void commit(bool printed);

 private:
  void copyIntoTarget(const QByteArray& pdf);

  QString target_;
  QByteArray nativeTarget_;
  bool targetIsRegular_ = true;
  QString writePath_;
  std::optional<OutputFileError> problem_;
};

// True when bytes end as a PDF writer ends a finished file: a cross-reference table where
// the trailer says it is, then %%EOF. A file cut short anywhere fails this.
bool isCompletePdf(const QByteArray& bytes);
