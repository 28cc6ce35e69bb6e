// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fills up in the middle of a change: the contact file stays as it was and the
// message says "Disk full"; a PDF print fails naming the file, and the old PDF stays. The
// disk is a small tmpfs where this test may mount one (its own mount namespace), else a
// preloaded library that cuts writes short.
#include "support/ContactFiles.h"
#include "support/MountNamespace.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kPage = 4096;
constexpr int kNoMount = 125;  // the child's exit code when no tmpfs can be had

struct Outcome {
  int code = -1;
  QString errors;
};

// Fills the mounted disk, then frees whole pages for `room` bytes (tmpfs counts pages).
void fillLeaving(const QString& disk, qint64 room) {
  QFile filler(disk + "/.filler");
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  const QByteArray page(kPage, 'f');
  while (filler.write(page) == kPage) {
  }
  filler.resize(std::max<qint64>(0, filler.size() - room / kPage * kPage));
}

struct FullDisk : ::testing::Test {
  QTemporaryDir work;
  QString disk = QFileInfo(work.path()).canonicalFilePath() + "/disk";
  void SetUp() override { QDir().mkpath(disk); }

  // Runs program with its arguments on a disk that takes `room` more bytes. The files in the
  // disk folder are the program's to change; afterwards they are back in that folder.
  Outcome run(const QString& program, const QStringList& args, qint64 room) {
    // ZENTROVA_TEST_NO_TMPFS=1 tries the other way where a tmpfs could be had.
    static bool tmpfsWorks = qEnvironmentVariableIsEmpty("ZENTROVA_TEST_NO_TMPFS");
    if (tmpfsWorks) {
      const Outcome o = runOnTmpfs(program, args, room);
      if (o.code != kNoMount) return o;
      tmpfsWorks = false;
      std::cout << "[          ] no tmpfs can be mounted here: writes are cut short instead\n";
    }
    return runPreloaded(program, args, room);
  }

  Outcome runPreloaded(const QString& program, const QStringList& args, qint64 room) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", ZENTROVA_SHORT_WRITE);
    // A sanitizer build wants its runtime first; the preloaded library comes before it here.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    env.insert("FULL_DISK_DIR", disk);
    env.insert("FULL_DISK_ROOM", QString::number(room));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
  }

  Outcome runOnTmpfs(const QString& program, const QStringList& args, qint64 room) {
    const QString errors = work.filePath("errors.txt");
    const pid_t child = fork();
    if (child == 0) _exit(inOwnTmpfs(program, args, room, errors));
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromLocal8Bit(fileBytes(errors))};
  }

  // In the forked child: the disk folder's files go onto a fresh tmpfs mounted over it, the
  // program runs there, and what it left is copied back once the tmpfs is gone.
  int inOwnTmpfs(const QString& program, const QStringList& args, qint64 room, const QString& errors) {
    const QStringList names = QDir(disk).entryList(QDir::Files | QDir::Hidden);
    std::map<QString, QByteArray> files;
    for (const QString& n : names) files[n] = fileBytes(disk + "/" + n);
    if (!ownMountNamespace() ||
        mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=256k") != 0)
      return kNoMount;
    for (const auto& [n, bytes] : files) writeBytes(disk + "/" + n, bytes);
    fillLeaving(disk, room);
    const int code = spawnAndWait(program, args, {}, errors);
    files.clear();
    for (const QString& n : QDir(disk).entryList(QDir::Files | QDir::Hidden))
      if (n != ".filler") files[n] = fileBytes(disk + "/" + n);
    umount(QFile::encodeName(disk).constData());
    for (const QString& n : QDir(disk).entryList(QDir::Files | QDir::Hidden)) QFile::remove(disk + "/" + n);
    for (const auto& [n, bytes] : files) writeBytes(disk + "/" + n, bytes);
    return code;
  }

  QStringList onDisk() const { return QDir(disk).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

}  // namespace

TEST_F(FullDisk, EveryChangeOfAContactFileIsAllOrNothing) {
  QByteArray ten;
  for (int n = 1; n <= 10; ++n) ten += recordBytes("A" + QString::number(n), "Full");
  const QString data = disk + "/Friends.DAT";
  writeBytes(data, ten);
  // Each change gets room for part of what it writes: its journal (the old length, and the
  // old bytes of what it overwrites: a record, all 10, or the 9 from the deleted one on)
  // and, for an append, part of the new record.
  const struct {
    QStringList args;
    qint64 room;
  } changes[] = {
      {{"append", data, "Ann", "Lee"}, 352},
      {{"save", data, "2", "Ann", "Lee"}, 400},
      {{"reminders", data, "off"}, 3000},
      {{"delete", data, "2"}, 3000},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Outcome o = run(ZENTROVA_CONTACT_TOOL, c.args, c.room);
    EXPECT_EQ(o.code, 61) << o.errors.toStdString();
    EXPECT_TRUE(o.errors.contains("Disk full"));
    EXPECT_EQ(fileBytes(data), ten);
    EXPECT_EQ(onDisk(), QStringList({"Friends.DAT"}));
  }
  // With room, the same change is made.
  EXPECT_EQ(run(ZENTROVA_CONTACT_TOOL, {"append", data, "Ann", "Lee"}, 64 * 1024).code, 0);
  EXPECT_EQ(fileBytes(data), ten + recordBytes("Ann", "Lee"));
}

TEST_F(FullDisk, APrintToPdfFailsNamingTheFileAndKeepsTheOldOne) {
  const QString pdf = disk + "/labels.pdf";
  writeBytes(pdf, "the last print");
  const Outcome o = run(ZENTROVA_BINARY, {"labels", "--positions", "1", "--pdf", pdf, "Ann Lee"}, 1000);
  EXPECT_EQ(o.code, 1);
  EXPECT_TRUE(o.errors.contains("The PDF file " + pdf + " could not be written: No space left on device."))
      << o.errors.toStdString();
  EXPECT_EQ(fileBytes(pdf), "the last print");
  EXPECT_EQ(onDisk(), QStringList({"labels.pdf"}));
}
