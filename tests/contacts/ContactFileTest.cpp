// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContactFiles.h"
#include "contacts/ContactFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets a fresh temporary folder, with Friends.DAT as the data file; it does not exist
// until makeFile or an open creates it.
struct ContactFileFixture : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath("Friends.DAT");

  // A file of contacts named A1, A2, ... written the way the program writes them.
  void makeFile(int count) {
    QByteArray bytes;
    // Numbering starts at 1, so a count of 0 writes an empty file.
    for (int i = 1; i <= count; ++i) bytes += recordBytes("A" + QString::number(i), "Lee");
    writeBytes(path, bytes);
  }
  // Reads the bytes straight from disk rather than through ContactFile and takes the first 11
  // bytes of each whole 400-byte record, trimmed. A trailing partial record is skipped because the
  // loop stops once n * 400 passes the size.
  QStringList firstNames() {
    QStringList names;
    const QByteArray b = fileBytes(path);
    for (int n = 1; n * 400 <= b.size(); ++n) names << QString::fromLatin1(recordOf(b, n).left(11)).trimmed();
    return names;
  }
};

// The error number opening path raises (0 when it opens).
int openError(const QString& path) {
  // The opened file is a temporary that is destroyed at once, so any lock it took is released
  // before the caller goes on; exceptions other than AppError propagate.
  try {
    ContactFile::open(path);
    return 0;
  } catch (const AppError& e) {
    return e.number;
  }
}

using ContactFileOpen = ContactFileFixture;
using ContactFileRecords = ContactFileFixture;
using ContactFileDelete = ContactFileFixture;
using ContactFileRefusal = ContactFileFixture;
using ContactFileLock = ContactFileFixture;

}  // namespace

// A path that does not exist is created as a zero-length file instead of failing, and path()
// returns the path exactly as given.
TEST_F(ContactFileOpen, MissingFileIsCreatedEmpty) {
  auto f = ContactFile::open(path);
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(QFileInfo(path).size(), 0);
  EXPECT_EQ(f->recordCount(), 0);
  EXPECT_EQ(f->path(), path);
}

// A directory given as the path, and a path under folders that do not exist, both raise AppError.
TEST_F(ContactFileOpen, DirectoryOrMissingFolderIsARunTimeError) {
  EXPECT_THROW(ContactFile::open(dir.path()), AppError);
  EXPECT_THROW(ContactFile::open(dir.filePath("no/such/folder/x.DAT")), AppError);
}

// A FIFO and /dev/null are refused by both open and openForReading, and the refusal's description
// names the path.
TEST_F(ContactFileOpen, DevicesAndPipesAreRefusedAsNotContactFiles) {
  const QString fifo = dir.filePath("pipe.DAT");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // This loop variable hides the fixture's path member.
  for (const QString& path : {QString("/dev/null"), fifo}) {
    try {
      ContactFile::open(path);
      ADD_FAILURE() << "opened " << path.toStdString();
    } catch (const ContactFileRefused& e) {
      EXPECT_EQ(e.title, "Not a contact file");
      EXPECT_TRUE(e.description.contains(path));
    }
    EXPECT_THROW(ContactFile::openForReading(path), ContactFileRefused);
  }
}

// Others get read and search rights on the temporary folder so the ordinary user's process can
// reach it. Then "locked" loses its write right and the data file becomes read-only.
TEST_F(ContactFileOpen, FolderOrFileWithoutWriteRightsSaysPermissionDenied) {
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther);
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther);
  makeFile(1);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
  // Creating in an unwritable folder and opening a read-only file both give 70, a missing folder
  // gives 76, and the refused create leaves no file behind.
  EXPECT_EQ(asOrdinaryUser([&] { return openError(dir.filePath("locked/New.DAT")); }), 70);
  EXPECT_EQ(asOrdinaryUser([&] { return openError(path); }), 70);
  EXPECT_EQ(asOrdinaryUser([&] { return openError(dir.filePath("missing/New.DAT")); }), 76);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("locked/New.DAT")));
  // The owner's write right comes back so the temporary folder can be removed at teardown.
  QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Each append adds exactly 400 bytes, and every record ends in CR LF at its offsets 398 and 399.
TEST_F(ContactFileRecords, AppendFromEmptyGrowsBy400BytesEach) {
  auto f = ContactFile::open(path);
  f->append(ContactRecord::fromFields(person("Ann", "Lee"), true));
  EXPECT_EQ(QFileInfo(path).size(), 400);
  f->append(ContactRecord::fromFields(person("Bob", "Ray"), true));
  EXPECT_EQ(QFileInfo(path).size(), 800);
  EXPECT_EQ(f->recordCount(), 2);
  const QByteArray b = fileBytes(path);
  EXPECT_EQ(recordOf(b, 1), recordBytes("Ann", "Lee"));
  EXPECT_EQ(recordOf(b, 2), recordBytes("Bob", "Ray"));
  EXPECT_EQ(b.mid(398, 2), "\r\n");
  EXPECT_EQ(b.mid(798, 2), "\r\n");
}

// Valid numbers run from 1 to recordCount; 0, one past the end and negative numbers all throw.
TEST_F(ContactFileRecords, NumbersStartAtOneInInsertionOrder) {
  makeFile(3);
  auto f = ContactFile::open(path);
  EXPECT_EQ(f->recordCount(), 3);
  EXPECT_EQ(f->read(1).fields()[FName], "A1");
  EXPECT_EQ(f->read(3).fields()[FName], "A3");
  EXPECT_THROW(f->read(0), AppError);
  EXPECT_THROW(f->read(4), AppError);
  EXPECT_THROW(f->read(-7), AppError);
}

// A write to 1..count replaces that record in place, count+1 appends, and count+2 or 0 throws.
// Reading record 2 right after the write shows the cached block was not left stale.
TEST_F(ContactFileRecords, WriteReplacesInPlaceAndCountPlusOneAppends) {
  makeFile(3);
  auto f = ContactFile::open(path);
  EXPECT_EQ(f->read(2).fields()[FName], "A2");  // the block holding record 2 is now cached
  f->write(2, ContactRecord::fromFields(person("Zed", "Zulu"), false));
  EXPECT_EQ(f->read(2).fields()[FName], "Zed");
  f->write(4, ContactRecord::fromFields(person("Dan", "Doe"), true));
  EXPECT_EQ(f->recordCount(), 4);
  EXPECT_THROW(f->write(6, ContactRecord()), AppError);
  EXPECT_THROW(f->write(0, ContactRecord()), AppError);
  EXPECT_EQ(firstNames(), QStringList({"A1", "Zed", "A3", "Dan"}));
  // The false flag passed to fromFields is stored in the record's bytes.
  EXPECT_EQ(recordOf(fileBytes(path), 2), recordBytes("Zed", "Zulu", {}, false));
}

// recordCount follows the current file length, so records another writer appends through a
// separate QFile are counted without reopening.
TEST_F(ContactFileRecords, CountFollowsTheFileLengthEveryCall) {
  makeFile(1);
  auto reader = ContactFile::openForReading(path);
  EXPECT_EQ(reader->recordCount(), 1);
  QFile other(path);  // another program appending to the same file
  ASSERT_TRUE(other.open(QIODevice::Append));
  other.write(recordBytes("Bob", "Ray") + recordBytes("Cy", "Ray"));
  other.close();
  EXPECT_EQ(reader->recordCount(), 3);
}

// Reading 700 records forward and then an early one again checks that reads stay correct across
// many blocks and when they go back to an earlier block.
TEST_F(ContactFileRecords, ScanAcrossManyBlocksReadsEveryRecord) {
  makeFile(700);
  auto f = ContactFile::open(path);
  for (int n = 1; n <= 700; ++n) ASSERT_EQ(f->read(n).fields()[FName], "A" + QString::number(n));
  EXPECT_EQ(f->read(5).fields()[FName], "A5");  // backwards again
}

// stillAtPath turns false once the name is removed. An append then raises error 53 naming the
// path, and the file is not recreated.
TEST_F(ContactFileRecords, FileRemovedWhileOpenIsNotWrittenIntoTheVoid) {
  makeFile(1);
  auto f = ContactFile::open(path);
  EXPECT_TRUE(f->stillAtPath());
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_FALSE(f->stillAtPath());
  try {
    f->append(ContactRecord::fromFields(person("Ann", "Lee"), true));
    FAIL() << "a contact was written into a deleted file";
  } catch (const AppError& e) {
    EXPECT_EQ(e.number, 53);
    EXPECT_TRUE(e.description.contains(path));
  }
  EXPECT_FALSE(QFileInfo::exists(path));
}

// Once another file has been renamed onto the path, write and delete both throw and leave the new
// file's bytes untouched.
TEST_F(ContactFileRecords, FileReplacedWhileOpenIsLeftAsTheOtherProgramWroteIt) {
  makeFile(3);
  auto f = ContactFile::open(path);
  const QByteArray other = recordBytes("Other", "Program");
  writeBytes(dir.filePath("other.tmp"), other);
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::rename(dir.filePath("other.tmp"), path));
  EXPECT_THROW(f->write(1, ContactRecord::fromFields(person("Ann", "Lee"), true)), AppError);
  EXPECT_THROW(f->deleteRecord(2), AppError);
  EXPECT_EQ(fileBytes(path), other);
}

// A delete rewrites the file without that record, so later records move down one number and the
// size shrinks by 400.
TEST_F(ContactFileDelete, SecondOfThreeLeavesFirstAndThird) {
  makeFile(3);
  auto f = ContactFile::open(path);
  f->deleteRecord(2);
  EXPECT_EQ(f->recordCount(), 2);
  EXPECT_EQ(firstNames(), QStringList({"A1", "A3"}));
  EXPECT_EQ(f->read(2).fields()[FName], "A3");
  EXPECT_EQ(QFileInfo(path).size(), 800);
}

TEST_F(ContactFileDelete, SecondOfFourKeepsTheOrder) {
  makeFile(4);
  auto f = ContactFile::open(path);
  f->deleteRecord(2);
  EXPECT_EQ(firstNames(), QStringList({"A1", "A3", "A4"}));
  f->append(ContactRecord::fromFields(person("New", "One"), true));  // the handle follows the new file
  EXPECT_EQ(firstNames(), QStringList({"A1", "A3", "A4", "New"}));
}

// Deleting the only record leaves an empty file, and deleting again is out of range and throws.
TEST_F(ContactFileDelete, LastAndOnlyRecord) {
  makeFile(1);
  auto f = ContactFile::open(path);
  f->deleteRecord(1);
  EXPECT_EQ(f->recordCount(), 0);
  EXPECT_EQ(QFileInfo(path).size(), 0);
  EXPECT_THROW(f->deleteRecord(1), AppError);
}

// A record whose first name is *DELETED* reads like any other, but deleting record 4 removes it as
// well, leaving two records from four.
TEST_F(ContactFileDelete, RecordsMarkedByAnEarlierInterruptedDeleteGoToo) {
  QByteArray bytes = recordBytes("A1", "x") + recordBytes("*DELETED*", "x") + recordBytes("A3", "x") +
                     recordBytes("A4", "x");
  writeBytes(path, bytes);
  auto f = ContactFile::open(path);
  EXPECT_EQ(f->read(2).fields()[FName], "*DELETED*");  // readers do not hide it
  f->deleteRecord(4);
  EXPECT_EQ(firstNames(), QStringList({"A1", "A3"}));
}

// Tempf and a name that adds a suffix to the data file's name stay in the folder, and the rewrite
// must take none of their records.
TEST_F(ContactFileDelete, LeftoverTemporaryFilesNeverContribute) {
  makeFile(3);
  // What a crash in the middle of an earlier delete could have left in the folder.
  writeBytes(dir.filePath("Tempf"), recordBytes("Ghost", "One"));
  writeBytes(path + ".Ab12Cd", recordBytes("Ghost", "Two") + recordBytes("Ghost", "Three"));
  auto f = ContactFile::open(path);
  f->deleteRecord(1);
  EXPECT_EQ(firstNames(), QStringList({"A2", "A3"}));
}

// The hook passed to compact throws DiskFull. Afterwards the data file must be unchanged, no other
// file may remain, and the same handle must still read and delete.
TEST_F(ContactFileDelete, FailureBeforeTheRenameLeavesTheOriginalIntact) {
  makeFile(4);
  const QByteArray before = fileBytes(path);
  auto f = ContactFile::open(path);
  EXPECT_THROW(f->compact(2, [] { throw AppError{Err::DiskFull}; }), AppError);
  EXPECT_EQ(fileBytes(path), before);
  // Nothing but the data file is left in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Friends.DAT"}));
  // And the open file still works.
  EXPECT_EQ(f->read(2).fields()[FName], "A2");
  f->deleteRecord(2);
  EXPECT_EQ(firstNames(), QStringList({"A1", "A3", "A4"}));
}

// The parent folder gets every right so the ordinary user can work inside shelf. The file is made
// by makeFile and then moved into shelf.
TEST_F(ContactFileDelete, FolderOrFileMadeReadOnlyRefusesTheRewriteAndKeepsEveryContact) {
  const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                   QFileDevice::WriteOther | QFileDevice::ExeOther;
  QFile::setPermissions(dir.path(), all);
  ASSERT_TRUE(QDir(dir.path()).mkdir("shelf"));
  const QString inShelf = dir.filePath("shelf/Friends.DAT");
  makeFile(3);
  ASSERT_TRUE(QFile::rename(path, inShelf));
  // Both belong to the user who opens the file, so that user may take the rights away.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(QFile::encodeName(dir.filePath("shelf")).constData(), 65534, 65534), 0);
    ASSERT_EQ(chown(QFile::encodeName(inShelf).constData(), 65534, 65534), 0);
  }
  const QByteArray before = fileBytes(inShelf);
  // The folder loses its write right while the file is open: the file itself still takes
  // records in place, but the rewrite of a delete cannot be placed beside it.
  const int folderLocked = asOrdinaryUser([&] {
    try {
      auto f = ContactFile::open(inShelf);
      // Returning 1 keeps a failed permission change apart from any error number the delete
      // raises.
      if (!QFile::setPermissions(dir.filePath("shelf"), QFileDevice::ReadOwner | QFileDevice::ExeOwner)) return 1;
      f->deleteRecord(2);
      return 0;
    } catch (const AppError& e) {
      return e.number;
    }
  });
  QFile::setPermissions(dir.filePath("shelf"), all);  // as root, or as that same user
  // Losing the folder's write right makes the delete fail with 70 and leaves every record in
  // place.
  EXPECT_EQ(folderLocked, 70);
  EXPECT_EQ(fileBytes(inShelf), before);
  // The file loses its write right while open.
  const int fileLocked = asOrdinaryUser([&] {
    try {
      auto f = ContactFile::open(inShelf);
      if (!QFile::setPermissions(inShelf, QFileDevice::ReadOwner)) return 1;
      f->deleteRecord(2);
      return 0;
    } catch (const AppError& e) {
      return e.number;
    }
  });
  // Losing the file's own write right after the open also gives 70, and the bytes are again
  // unchanged.
  EXPECT_EQ(fileLocked, 70);
  EXPECT_EQ(fileBytes(inShelf), before);
}

// After the rewrite of a delete, the file still has owner read and write and has not gained read
// for others.
TEST_F(ContactFileDelete, KeepsTheFilePermissions) {
  makeFile(2);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  auto f = ContactFile::open(path);
  f->deleteRecord(1);
  EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// 800 bytes is a whole number of records, but bytes that are all 'x' form no contact, so open
// refuses the file.
TEST_F(ContactFileRefusal, TextFileOfTheRightLength) {
  writeBytes(path, QByteArray(800, 'x'));
  EXPECT_THROW(ContactFile::open(path), ContactFileRefused);
}

// While first is alive, a second open in the same process is refused with the in-use title and the
// path. Resetting first releases the lock and removes its lock file.
TEST_F(ContactFileLock, SecondOpenOfTheSameFileIsRefusedUntilTheFirstCloses) {
  auto first = ContactFile::open(path);
  try {
    ContactFile::open(path);
    FAIL() << "opened twice";
  } catch (const ContactFileRefused& e) {
    EXPECT_EQ(e.title, "Contact file in use");
    EXPECT_TRUE(e.description.contains(path));
  }
  first.reset();
  EXPECT_NO_THROW(ContactFile::open(path));
  EXPECT_FALSE(QFileInfo::exists(ContactFile::lockPathFor(path)));  // released on close
}

// Two pipes keep the processes in step. The child writes to ready once it holds the file and keeps
// it until a byte arrives on release, and the parent's open in between must be refused. Child exit
// codes 1 to 3 show which step failed.
TEST_F(ContactFileLock, AnotherProcessHoldingTheFileIsRefused) {
  makeFile(1);
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The other copy of the program: opens the file and keeps it until told to stop.
    int code = 0;
    try {
      auto f = ContactFile::open(path);
      char c = 'r';
      if (write(ready[1], &c, 1) != 1) code = 2;
      if (read(release[0], &c, 1) != 1) code = 3;
    } catch (...) {
      code = 1;
    }
    _exit(code);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_THROW(ContactFile::open(path), ContactFileRefused);
  ASSERT_EQ(write(release[1], "x", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NO_THROW(ContactFile::open(path));
  // Only the parent's ends are closed here; the child's copies close when it exits.
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// Forking and reaping a child gives a process id that has surely ended. The lock file names that
// id, this program and this machine, and the open must not be blocked by it.
TEST_F(ContactFileLock, LockLeftByACrashedCopyDoesNotBlock) {
  makeFile(1);
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  writeBytes(ContactFile::lockPathFor(path), QByteArray::number(gone) + "\n" +
                                                 QCoreApplication::applicationName().toUtf8() + "\n" +
                                                 QSysInfo::machineHostName().toUtf8() + "\n");
  EXPECT_NO_THROW(ContactFile::open(path));
}

// openForReading works while another handle holds the lock, but its write throws, and unlike open
// it does not create a missing file.
TEST_F(ContactFileLock, ReadingForInspectionNeedsNoLock) {
  makeFile(2);
  auto owner = ContactFile::open(path);
  auto reader = ContactFile::openForReading(path);
  EXPECT_EQ(reader->recordCount(), 2);
  EXPECT_THROW(reader->write(1, ContactRecord()), AppError);
  EXPECT_THROW(ContactFile::openForReading(dir.filePath("missing.DAT")), AppError);
}
