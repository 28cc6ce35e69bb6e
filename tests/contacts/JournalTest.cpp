// SPDX-License-Identifier: GPL-3.0-or-later
// A journal knows its file: it is applied only to the file it was written for, found through
// any name of that file, never lengthens a file nor writes outside it, and a change counts
// only once its journal is gone. Reading never creates a file.
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"
#include "contacts/ContactFile.h"
#include "contacts/FileReview.h"
#include "contacts/JournalRegistry.h"
#include "contacts/RollbackJournal.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QByteArray number(quint64 n) {
  QByteArray out(8, '\0');
  qToLittleEndian(n, out.data());
  return out;
}

ContactRecord someone(const QString& first) { return ContactRecord::fromFields(person(first, "New"), true); }

bool lexists(const QString& path) {
  struct stat s {};
  return lstat(native(path).constData(), &s) == 0;
}

void removeAnything(const QString& path) {
  if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) QDir(path).removeRecursively();
  else unlink(native(path).constData());
}

struct JournalFixture : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath("Friends.DAT");
  QString journal = journalOf(path);
  QString setAside = dir.filePath("Friends.DAT-journal-not-applied");
  QByteArray three = recordBytes("Ann", "Lee") + recordBytes("Bob", "Ray") + recordBytes("Cy", "Doe");

  static QString journalOf(const QString& data) {
    return QFileInfo(data).absolutePath() + "/." + QFileInfo(data).fileName() + "-journal";
  }

  // A sealed journal for the file at data as it is now, written by hand: only its identity
  // and its trailer are right.
  static QByteArray handMadeJournal(const QString& data, quint64 oldLength, qint64 regionAt = -1) {
    struct stat s {};
    stat(native(data).constData(), &s);
    QByteArray j = QByteArray("ZTVJRNL2") + number(s.st_dev) + number(s.st_ino) + number(oldLength) + number(0);
    if (regionAt >= 0) j += number(quint64(regionAt)) + number(4) + number(0) + "evil";
    return j + number(journal::checksum(j.constData(), j.size())) + "ZTVJEND1";
  }

  // The records of an import, appended and not yet counted when the program is killed.
  static void killedDuringImport(ContactFile& f) {
    ContactFile::AppendsAsOne run(f);
    f.appendAll({someone("Zed"), someone("Dan")});
    raise(SIGKILL);
  }
};

QString notesOf(const ContactFile& f) {
  QStringList all;
  for (const ContactFile::Note& n : f.openingNotes()) all << n.title + ": " + n.text;
  return all.join('\n');
}

// Makes a folder append-only (files may be added to it, none removed); false where the
// system does not allow it.
bool setAppendOnly(const QString& folder, bool on) {
  const int fd = open(native(folder).constData(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) close(fd);
  return done;
}

}  // namespace

TEST_F(JournalFixture, AJournalIsAppliedOnlyToTheFileItWasWrittenFor) {
  // An import is killed; then a good copy with more contacts takes the file's place, moved
  // there (another file) or written over it (the same file with other contents).
  QByteArray good;
  for (int n = 1; n <= 6; ++n) good += recordBytes("G" + QString::number(n), "Good");
  const struct {
    const char* how;
    std::function<void()> putGoodCopy;
    const char* found;
  } copies[] = {
      {"moved into its place",
       [&] {
         writeBytes(dir.filePath("good.DAT"), good);
         ASSERT_EQ(rename(native(dir.filePath("good.DAT")).constData(), native(path).constData()), 0);
       },
       "it is the journal of another file."},
      {"written over it", [&] { writeBytes(path, good); },
       "it does not match the file: it was replaced or changed after the journal was written."},
  };
  QString keptAs = setAside;
  for (const auto& c : copies) {
    SCOPED_TRACE(c.how);
    writeBytes(path, three);
    ASSERT_TRUE(killedDuring(path, killedDuringImport));
    const QByteArray left = fileBytes(journal);
    ASSERT_FALSE(left.isEmpty());
    c.putGoodCopy();
    auto f = ContactFile::open(path);
    EXPECT_EQ(fileBytes(path), good);
    EXPECT_EQ(f->recordCount(), 6);
    // Never applied, never deleted, never over one set aside before.
    EXPECT_FALSE(lexists(journal));
    EXPECT_EQ(fileBytes(keptAs), left);
    const QString said = ".Friends.DAT-journal was not applied to " + path + ": " + c.found + " It is kept as " +
                         QFileInfo(keptAs).fileName() + ".";
    EXPECT_EQ(notesOf(*f), "Journal not applied: " + said);
    // The window says it in a box of its own.
    FakePlatform fake;
    filereview::reviewOpenedFile(*f, fake);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "Journal not applied");
    EXPECT_EQ(fake.messages[0].text, said);
    keptAs = setAside + "-2";
  }
}

TEST_F(JournalFixture, AChangeInterruptedThroughOneNameIsUndoneThroughAnyOther) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
  const QString second = dir.filePath("elsewhere/Second.DAT");
  writeBytes(path, three);
  ASSERT_EQ(link(native(path).constData(), native(second).constData()), 0);
  ASSERT_TRUE(killedDuring(path, [](ContactFile& f) { f.compact(1, [] { raise(SIGKILL); }); }));
  ASSERT_EQ(fileBytes(second), three.mid(400));
  {
    auto f = ContactFile::open(second);
    EXPECT_EQ(fileBytes(second), three);
    EXPECT_FALSE(lexists(journal));
    // What the registry cannot do for another user is said at every open.
    EXPECT_EQ(notesOf(*f), "File with several names: " + second +
                               " has 2 names (hard links). If a change to it is interrupted, the next open through any "
                               "of them undoes the change for you; another user who opens it through another name does "
                               "not see the unfinished change, and should not change the file until you have opened it "
                               "again.");
    f->append(someone("Dan"));
  }
  // The change made through the other name stays: nothing is left to roll it back.
  ContactFile::open(path);
  EXPECT_EQ(fileBytes(path), three + someone("Dan").bytes());
  struct stat s {};
  stat(native(path).constData(), &s);
  EXPECT_TRUE(journalregistry::journalsOf(s.st_dev, s.st_ino).empty());
}

TEST_F(JournalFixture, ADamagedOrUnusableRegistryStopsNoOpenAndNoChange) {
  const QString registry = QFile::decodeName(journalregistry::path());
  ASSERT_FALSE(registry.isEmpty());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(registry).path()));
  ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
  const QString second = dir.filePath("elsewhere/Second.DAT");
  // Whether a journal is still found through the other name with the registry so.
  const struct {
    const char* what;
    std::function<void()> make;
    bool findsThroughLink;
  } registries[] = {
      {"garbage", [&] { writeBytes(registry, "zentrova journals 1\n12 x /nowhere\n\x01\x02\xff\n7 7 no-line-end"); }, true},
      {"cut short", [&] { writeBytes(registry, "zentrova journals 1\n1 2 /a/.B.DAT-jour"); }, true},
      {"a folder", [&] { QDir().mkdir(registry); }, false},
      {"a pipe", [&] { mkfifo(native(registry).constData(), 0600); }, false},
  };
  for (const auto& r : registries) {
    SCOPED_TRACE(r.what);
    removeAnything(registry);
    r.make();
    writeBytes(path, three);
    unlink(native(second).constData());
    ASSERT_EQ(link(native(path).constData(), native(second).constData()), 0);
    ASSERT_TRUE(killedDuring(path, [](ContactFile& f) { f.compact(1, [] { raise(SIGKILL); }); }));
    ContactFile::open(second);
    EXPECT_EQ(fileBytes(path) == three, r.findsThroughLink);
    auto f = ContactFile::open(path);
    EXPECT_EQ(fileBytes(path), three);
    f->append(someone("Dan"));
    EXPECT_EQ(fileBytes(path), three + someone("Dan").bytes());
  }
  removeAnything(registry);
}

TEST_F(JournalFixture, WhatCannotBeTheFilesJournalIsSetAsideSayingWhatItIs) {
  writeBytes(path, three);
  const QString elsewhere = dir.filePath("elsewhere-journal");
  // A real journal of this file, left by a killed save, for the cases that need one.
  const auto realJournal = [&] {
    EXPECT_TRUE(killedDuring(path, [](ContactFile& f) { f.compact(2, [] { raise(SIGKILL); }); }));
  };
  const struct {
    const char* found;
    std::function<void()> make;
  } strangers[] = {
      {"is a pipe (FIFO), not a journal", [&] { mkfifo(native(journal).constData(), 0600); }},
      {"is a symbolic link, not a journal",
       [&] {
         realJournal();
         rename(native(journal).constData(), native(elsewhere).constData());
         ASSERT_EQ(symlink(native(elsewhere).constData(), native(journal).constData()), 0);
       }},
      {"is a folder, not a journal", [&] { QDir().mkdir(journal); }},
      {"would lengthen the file from 1200 to 1099511627776 bytes",
       [&] { writeBytes(journal, handMadeJournal(path, quint64(1) << 40)); }},
      {"writes at byte 4611686018427387904, past the 1200 bytes it recorded",
       [&] { writeBytes(journal, handMadeJournal(path, 1200, qint64(1) << 62)); }},
      {"comes from an earlier version of Zentrova and does not say which file it was written for",
       [&] { writeBytes(journal, QByteArray("ZTVJRNL1") + number(400) + number(0) + "ZTVJEND1"); }},
      {"is not a journal", [&] { writeBytes(journal, "notes to myself"); }},
      {"belongs to another user (user id 65534)",
       [&] {
         realJournal();
         if (geteuid() == 0) {
           EXPECT_EQ(chown(native(journal).constData(), 65534, 65534), 0);
         }
       }},
  };
  for (const auto& s : strangers) {
    if (geteuid() != 0 && QByteArray(s.found).startsWith("belongs")) continue;
    SCOPED_TRACE(s.found);
    s.make();
    const QByteArray before = fileBytes(path);
    struct stat found {};
    ASSERT_EQ(lstat(native(journal).constData(), &found), 0);
    auto f = ContactFile::open(path);
    EXPECT_EQ(fileBytes(path), before);
    // Set aside as it is, under a name that says so.
    struct stat kept {};
    EXPECT_FALSE(lexists(journal));
    ASSERT_EQ(lstat(native(setAside).constData(), &kept), 0);
    EXPECT_EQ(kept.st_ino, found.st_ino);
    EXPECT_TRUE(notesOf(*f).contains(QString("was not applied to %1: it %2.").arg(path, s.found))) << notesOf(*f).toStdString();
    // And the file takes changes again.
    f->append(someone("Dan"));
    EXPECT_EQ(fileBytes(path), before + someone("Dan").bytes());
    f.reset();
    writeBytes(path, three);
    removeAnything(setAside);
    removeAnything(elsewhere);
  }
}

TEST_F(JournalFixture, AChangeWhoseJournalCannotBeRemovedIsUndoneAndFails) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("shelf"));
  const QString shelf = dir.filePath("shelf"), data = shelf + "/Friends.DAT";
  // An append-only folder where the system has them; else the removal is refused for us.
  const bool appendOnly = setAppendOnly(shelf, true) && setAppendOnly(shelf, false);
  if (!appendOnly) std::cout << "[          ] no append-only folder here: journals are kept by a preloaded library\n";
  const QStringList changes[] = {
      {"save", data, "2", "Zed", "Zulu"}, {"append", data, "Dan", "Doe"}, {"delete", data, "1"}, {"reminders", data, "off"}};
  for (const QStringList& change : changes) {
    SCOPED_TRACE(change.join(' ').toStdString());
    writeBytes(data, three);
    if (appendOnly) {
      ASSERT_TRUE(setAppendOnly(shelf, true));
    }
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!appendOnly) env.insert("LD_PRELOAD", ZENTROVA_KEEP_JOURNALS);
    tool.setProcessEnvironment(env);
    tool.start(ZENTROVA_CONTACT_TOOL, change);
    tool.waitForFinished(30000);
    if (appendOnly) setAppendOnly(shelf, false);
    EXPECT_EQ(tool.exitCode(), 70);
    EXPECT_EQ(QString::fromLocal8Bit(tool.readAllStandardError()).trimmed(),
              "70 Permission denied: the change was undone, because its journal .Friends.DAT-journal could not be removed");
    EXPECT_EQ(fileBytes(data), three);
    // The next open finds the journal, with nothing left to undo, and removes it.
    ContactFile::open(data);
    EXPECT_EQ(fileBytes(data), three);
    EXPECT_EQ(QDir(shelf).entryList(QDir::Files | QDir::Hidden), QStringList({"Friends.DAT"}));
  }
}

TEST_F(JournalFixture, ReadingAMissingFileBesideAStrayJournalCreatesNothing) {
  const QString ghost = dir.filePath("ghost.DAT");
  writeBytes(path, three);
  const QByteArray stray = handMadeJournal(path, 400);
  writeBytes(journalOf(ghost), stray);
  try {
    ContactFile::openForReading(ghost);
    ADD_FAILURE() << "a missing file was read";
  } catch (const AppError& e) {
    EXPECT_TRUE(e.is(Err::FileNotFound)) << e.what();
  }
  EXPECT_FALSE(lexists(ghost));
  EXPECT_EQ(fileBytes(journalOf(ghost)), stray);
}
