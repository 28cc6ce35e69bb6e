// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileWrites.h"
#include "core/OutputFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QByteArray& path) {
  QFile f(QFile::decodeName(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files of this process grow to `bytes` at most while it lives: a write across the limit is
// cut short there, the next one fails with EFBIG (its signal ignored).
struct FileSizeLimit {
  rlimit old{};
  void (*oldSignal)(int);
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old);
    oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
  }
};

}  // namespace

TEST(FileWrites, ErrnoValuesAreNamedErrors) {
  const struct {
    int err;
    Err named;
  } rows[] = {
      {ENOSPC, Err::DiskFull},           {EDQUOT, Err::DiskFull},         {EFBIG, Err::DiskFull},
      {EACCES, Err::PermissionDenied},   {EROFS, Err::PermissionDenied},  {ENOENT, Err::PathNotFound},
      {EISDIR, Err::PathFileAccess},     {EXDEV, Err::PathFileAccess},    {EIO, Err::DeviceIO},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.err);
    EXPECT_EQ(files::errorNamed(row.err), row.named);
    EXPECT_TRUE(files::errorFor(row.err).is(row.named));
    // An output file names its path and the system's reason, under the same number.
    const OutputFileError e("The PDF file", "/x/out.pdf", row.err);
    EXPECT_TRUE(e.is(row.named));
    EXPECT_TRUE(e.description.startsWith("The PDF file /x/out.pdf could not be written: "));
  }
}

// A write cut short goes on with the rest, and the refusal that follows is a full disk; what
// fitted stays written. Both writers share the one loop.
TEST(FileWrites, AWriteCutShortGoesOnAndEndsAsDiskFull) {
  QTemporaryDir dir;
  const QByteArray plain = QFile::encodeName(dir.filePath("plain.bin"));
  const struct {
    const char* writer;
    std::function<QByteArray(const QByteArray& data, AppError& failure)> write;
  } rows[] = {
      {"files::writeAt",
       [&](const QByteArray& data, AppError& failure) {
         const int fd = ::open(plain.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
         try {
           const FileSizeLimit limit(4);
           files::writeAt(fd, data.constData(), 2, 0);
           files::writeAt(fd, data.constData() + 2, data.size() - 2, 2);
         } catch (const AppError& e) {
           failure = e;
         }
         ::close(fd);
         return bytesOf(plain);
       }},
      {"OutputFile",
       [&](const QByteArray& data, AppError& failure) {
         OutputFile out("The PDF file", dir.filePath("out.pdf"));
         try {
           const FileSizeLimit limit(4);
           out.write(data.left(2));
           out.write(data.mid(2));
         } catch (const OutputFileError& e) {
           failure = e;
         }
         return bytesOf(out.stagePath());
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.writer);
    AppError failure{Err::Internal};
    EXPECT_EQ(row.write("0123456789", failure), "0123");
    EXPECT_TRUE(failure.is(Err::DiskFull)) << failure.number;
  }
}
