#include "printing/PdfOutputFile.h"

#include "core/FileNames.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString reasonOf(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// A new empty hidden file named after target in folder; its name, or empty (errno set).
QByteArray makeTemporary(const QByteArray& folder, const QByteArray& target) {
  QByteArray name = folder + "/." + nameOf(target) + ".XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {};
  ::close(fd);
  return name;
}

mode_t newFileMode(const QByteArray& target) {
  struct stat s {};
  if (::stat(target.constData(), &s) == 0) return s.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes all of bytes to fd; 0 or the errno of the failure.
int writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += n;
  }
  return 0;
}

// Why a file the PDF writer wrote came out short: usually a disk that filled up.
QString whyIncomplete(const QString& writtenAt) {
  struct statvfs fs {};
  if (::statvfs(nativeFileName(writtenAt).constData(), &fs) == 0 && fs.f_bavail == 0) return reasonOf(ENOSPC);
  return "the file was cut short";
}

}  // namespace

OutputFileError::OutputFileError(const QString& path, const QString& reason)
    : AppError(75, "The PDF file " + QDir::toNativeSeparators(path) + " could not be written: " + reason + ".") {}

PdfOutputFile::PdfOutputFile(const QString& target) : target_(target), nativeTarget_(nativeFileName(target)) {
  struct stat s {};
  if (::stat(nativeTarget_.constData(), &s) == 0) {
    if (S_ISDIR(s.st_mode)) {
      problem_ = OutputFileError(target_, reasonOf(EISDIR));
      return;
    }
    targetIsRegular_ = S_ISREG(s.st_mode);
  }
  // The printer names its file as Qt does; where the target's folder has a name Qt cannot
  // say, it writes in the temporary folder and the file is copied beside the target at the end.
  const QByteArray folder = targetIsRegular_ && qtCanNameFile(target_) ? folderOf(nativeTarget_)
                                                                       : QFile::encodeName(QDir::tempPath());
  const QByteArray made = makeTemporary(folder, nativeTarget_);
  if (made.isEmpty()) {
    problem_ = OutputFileError(target_, reasonOf(errno));
    return;
  }
  writePath_ = fileNameFromNative(made);
}

PdfOutputFile::~PdfOutputFile() {
  if (!writePath_.isEmpty()) ::unlink(nativeFileName(writePath_).constData());
}

void PdfOutputFile::commit(bool printed) {
  if (problem_) throw *problem_;
  if (!printed) return;
  QFile written(writePath_);
  if (!written.open(QIODevice::ReadOnly)) throw OutputFileError(target_, written.errorString());
  const QByteArray pdf = written.readAll();
  written.close();
  if (!isCompletePdf(pdf)) throw OutputFileError(target_, whyIncomplete(writePath_));
  if (!targetIsRegular_) return copyIntoTarget(pdf);

  const QByteArray stage = nativeFileName(writePath_);
  const QByteArray folder = folderOf(nativeTarget_);
  QByteArray beside = stage;
  if (folderOf(stage) != folder) {
    beside = makeTemporary(folder, nativeTarget_);
    if (beside.isEmpty()) throw OutputFileError(target_, reasonOf(errno));
  }
  const int fd = ::open(beside.constData(), O_WRONLY | O_CLOEXEC);
  int err = fd < 0 ? errno : 0;
  if (!err && beside != stage && ::ftruncate(fd, 0) == 0) err = writeAll(fd, pdf);
  if (!err && ::fchmod(fd, newFileMode(nativeTarget_)) != 0) err = errno;
  if (!err && ::fsync(fd) != 0) err = errno;
  if (fd >= 0) ::close(fd);
  if (!err && ::rename(beside.constData(), nativeTarget_.constData()) != 0) err = errno;
  if (err) {
    if (beside != stage) ::unlink(beside.constData());
    throw OutputFileError(target_, reasonOf(err));
  }
  syncFolder(folder);
  if (beside == stage) writePath_.clear();  // it is the target now
}

void PdfOutputFile::copyIntoTarget(const QByteArray& pdf) {
  const int fd = ::open(nativeTarget_.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  int err = fd < 0 ? errno : writeAll(fd, pdf);
  if (fd >= 0 && ::close(fd) != 0 && !err) err = errno;
  if (err) throw OutputFileError(target_, reasonOf(err));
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
