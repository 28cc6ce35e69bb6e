// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An output file (a PDF, an export, an import report) that is complete or not there. The
// bytes go into a file of the target's folder that has no name (O_TMPFILE) where the file
// system allows one, else into ".NAME.zentrova-PID-RANDOM" beside the target. Once whole it
// is flushed, given the target's mode, owner, ACLs and extended attributes, named so (an
// unnamed file only now) and renamed over the target at once; then the folder is synced.
// A symlink is written through: the link stays and its target is replaced or made, also
// when the link points at no file yet. A target that is no regular file (a device, a pipe,
// a socket, a folder) or is one of the job's inputs is refused before anything is written.
// An abandoned file goes; a killed job's ".NAME.zentrova-PID-RANDOM", and only such a file,
// owned by the user and an hour old, is removed by the next file written into that folder.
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

// The output is the same file as an input of the job (inputReplacedBy): a refusal, not a
// failure. The description names both.
struct OutputIsInputError : OutputFileError {
  QString input;
  OutputIsInputError(const QString& what, const QString& path, const QString& input);
};

class OutputFile {
 public:
  // Where the bytes go until the file is whole: a file with no name where the system can
  // make one, or always a named one (for the tests of file systems without unnamed files).
  enum class Staging { Unnamed, Named };
  // Whether a file already at the target may be replaced, or the output must be a new file
  // (refused before anything is written, and never renamed over a file made meanwhile).
  enum class Existing { Replace, Refuse };

  // what names the kind of file in messages ("The PDF file"). Throws OutputIsInputError for
  // a target that is an input in use, OutputFileError when it cannot be replaced (no regular
  // file, a missing folder, no rights) or, with Existing::Refuse, is there at all.
  OutputFile(const QString& what, const QString& target, Staging staging = Staging::Unnamed,
             Existing existing = Existing::Replace);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  QString target() const { return target_; }
  // A name of the file the bytes go into, for writers that take a file name
  // ("/proc/self/fd/N" for a file with no name of its own).
  QByteArray stagePath() const;
  // True while the bytes go into a file that has no name in the folder.
  bool unnamed() const { return unnamed_; }
  void write(const char* data, qint64 size);
  void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
  // Puts the written file in the target's place. Throws OutputFileError.
  void commit();
  // The error this file raises for errno err (or for a reason in words).
  OutputFileError error(int err) const { return OutputFileError(what_, target_, err); }
  OutputFileError error(const QString& reason) const { return OutputFileError(what_, target_, reason); }

 private:
  void openNamed();
  void nameUnnamed();
  void keepAttributesOf(const QByteArray& original);

  QString what_, target_;
  QByteArray destination_;  // the file the rename replaces: the target, links resolved
  QByteArray stage_;        // the staged file's name in the folder; empty while it has none
  int fd_ = -1;
  bool unnamed_ = false;
  qint64 written_ = 0;
  bool replacesExisting_ = false;
  bool newOnly_ = false;
};

// ".NAME.zentrova-PID-RANDOM": the name a staged output has in its folder.
bool isStagedOutputName(const QByteArray& name);
