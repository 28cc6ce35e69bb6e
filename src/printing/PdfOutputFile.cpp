// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PdfOutputFile.h"

#include "core/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString kWhat = QT_TRANSLATE_NOOP("Messages", "The PDF file");

// Why a file the PDF writer wrote came out short: usually a disk that filled up.
QString whyIncomplete(const QString& writtenAt) {
  struct statvfs fs {};
  if (::statvfs(nativeFileName(writtenAt).constData(), &fs) == 0 && fs.f_bavail == 0)
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
  return "the file was cut short";
}

}  // namespace

PdfOutputFile::PdfOutputFile(const QString& target) : target_(target) {
  try {
    file_ = std::make_unique<OutputFile>(kWhat, target);
  } catch (const OutputFileError&) {
    problem_ = std::current_exception();
    return;
  }
  const QString stage = fileNameFromNative(file_->stagePath());
  if (qtCanNameFile(stage)) {
    writePath_ = stage;
    return;
  }
  // The printer names its file as Qt does; where the target's folder has a name Qt cannot
  // say, it writes in the temporary folder and the bytes are copied beside the target.
  QByteArray elsewhere = QFile::encodeName(QDir::tempPath()) + "/.zentrova-pdf.XXXXXX";
  const int fd = ::mkostemp(elsewhere.data(), O_CLOEXEC);
  if (fd < 0) {
    problem_ = std::make_exception_ptr(file_->error(errno));
    file_.reset();
    return;
  }
  ::close(fd);
  writePath_ = fileNameFromNative(elsewhere);
  staged_elsewhere_ = true;
}

PdfOutputFile::~PdfOutputFile() {
  if (staged_elsewhere_) ::unlink(nativeFileName(writePath_).constData());
}

void PdfOutputFile::throwIfUnwritable() const {
  if (problem_) std::rethrow_exception(problem_);
}

void PdfOutputFile::commit(bool printed) {
  throwIfUnwritable();
  if (!printed) return;
  QFile written(writePath_);
  if (!written.open(QIODevice::ReadOnly)) throw file_->error(written.errorString());
  const QByteArray pdf = written.readAll();
  written.close();
  if (!isCompletePdf(pdf)) throw file_->error(whyIncomplete(writePath_));
  if (staged_elsewhere_) file_->write(pdf);
  file_->commit();
}

void PdfOutputFile::throwWriteFailure() const {
  throwIfUnwritable();
  throw file_->error(whyIncomplete(writePath_));
}

bool isCompletePdf(const QByteArray& bytes) {
  QByteArray tail = bytes.right(64).trimmed();
  if (!tail.endsWith("%%EOF")) return false;
  tail.chop(5);
  tail = tail.trimmed();
  const qsizetype keyword = tail.lastIndexOf("startxref");
  if (keyword < 0) return false;
  bool ok = false;
  const qint64 xref = tail.mid(keyword + 9).trimmed().toLongLong(&ok);
  return ok && xref > 0 && xref < bytes.size() && bytes.mid(xref, 4) == "xref";
}
