// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An output file (a PDF, an export) that is complete or not there. The bytes go into a
// hidden file beside the target (".NAME.XXXXXX"), which is flushed, given the target's
// mode, owner, ACLs and extended attributes, and renamed over it; then the folder is
// synced. A symlink to a regular file is written through: the link stays, its target is
// replaced. A target that is no regular file (a device, a pipe, a socket, a folder) is
// refused before anything is written. An abandoned file removes its hidden file; leftovers
// of killed programs are removed by the next file written into the same folder.
#include "core/AppError.h"
#include "core/FileWrites.h"

#include <QByteArray>
#include <QString>

// The output file could not be written: the description names the file and the reason.
// The named error follows the reason (files::errorNamed); a reason in words is PathFileAccess.
struct OutputFileError : AppError {
  QString path;
  // "The PDF file /x/out.pdf could not be written: No space left on device."
  OutputFileError(const QString& what, const QString& path, int err);
  OutputFileError(const QString& what, const QString& path, const QString& reason, Err code = Err::PathFileAccess);
};

class OutputFile {
 public:
  // what names the kind of file in messages ("The PDF file"). Throws OutputFileError when
  // the target cannot be replaced (no regular file, a missing folder, no rights).
  OutputFile(const QString& what, const QString& target);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  QString target() const { return target_; }
  // The hidden file the bytes go into, for writers that take a file name.
  QByteArray stagePath() const { return stage_; }
  void write(const char* data, qint64 size);
  void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
  // Puts the written file in the target's place. Throws OutputFileError.
  void commit();
  // The error this file raises for errno err (or for a reason in words).
  OutputFileError error(int err) const { return OutputFileError(what_, target_, err); }
  OutputFileError error(const QString& reason) const { return OutputFileError(what_, target_, reason); }

 private:
  void keepAttributesOf(const QByteArray& original);

  QString what_, target_;
  QByteArray destination_;  // the file the rename replaces: the target, links resolved
  QByteArray stage_;
  int fd_ = -1;
  qint64 written_ = 0;
  bool replacesExisting_ = false;
};
