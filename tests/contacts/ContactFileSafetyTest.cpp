// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing lost: changes that cannot be completed leave the file as it was, incomplete and
// damaged files still open, and the lock is the system's own.
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"
#include "contacts/ContactFile.h"
#include "contacts/FileReview.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SafetyFixture : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath("Friends.DAT");
  QByteArray three = recordBytes("Ann", "Lee") + recordBytes("Bob", "Ray") + recordBytes("Cy", "Doe");

  QStringList folder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// Runs body in a child process that may write only `room` bytes more than the data file
// holds (a disk that is nearly full) and returns the error number it raised (0: none).
int withRoomFor(qint64 room, const QString& path, const std::function<void(ContactFile&)>& body) {
  auto file = ContactFile::open(path);  // opened here only to learn the size
  const qint64 limit = QFileInfo(path).size() + room;
  file.reset();
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlimit r{rlim_t(limit), rlim_t(limit)};
    setrlimit(RLIMIT_FSIZE, &r);
    int code = 0;
    try {
      auto f = ContactFile::open(path);
      body(*f);
    } catch (const AppError& e) {
      code = e.number;
    }
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using ContactFileAllOrNothing = SafetyFixture;
using ContactFileIncomplete = SafetyFixture;
using ContactFileSystemLock = SafetyFixture;

}  // namespace

TEST_F(ContactFileAllOrNothing, AFullDiskSaysSoAndChangesNothing) {
  writeBytes(path, three);
  const ContactRecord zed = ContactRecord::fromFields(person("Zed", "Zulu"), true);
  // No file may grow past the data file's size and `room`: the append's record does not fit,
  // nor the other changes' journals (the old bytes of one record, of all, of records 1-3).
  const struct {
    const char* change;
    qint64 room;
    std::function<void(ContactFile&)> run;
  } changes[] = {
      {"append", 400 - 48, [&](ContactFile& f) { f.append(zed); }},
      {"save changes", -800, [&](ContactFile& f) { f.write(2, zed); }},
      {"reminder switch", -48, [&](ContactFile& f) { f.setReminderFlags(false); }},
      {"delete", -400 - 48, [&](ContactFile& f) { f.deleteRecord(1); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    EXPECT_EQ(withRoomFor(c.room, path, c.run), 61);
    EXPECT_EQ(fileBytes(path), three);
    EXPECT_EQ(folder(), QStringList({"Friends.DAT"}));
    // With room enough the same change is made.
    EXPECT_EQ(withRoomFor(1 << 20, path, c.run), 0);
    EXPECT_NE(fileBytes(path), three);
    writeBytes(path, three);
  }
}

TEST_F(ContactFileAllOrNothing, ReminderSwitchRewritesEveryFlagAndNothingElse) {
  writeBytes(path, three);
  auto f = ContactFile::open(path);
  f->setReminderFlags(false);
  QByteArray expected = three;
  for (int n = 0; n < 3; ++n) expected[n * 400 + 397] = '0';
  EXPECT_EQ(fileBytes(path), expected);
  EXPECT_EQ(f->read(3).reminderFlag(), u'0');
}

TEST_F(ContactFileAllOrNothing, AFolderWithoutWriteRightsTakesRecordsInPlace) {
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther);
  ASSERT_TRUE(QDir(dir.path()).mkdir("shelf"));
  const QString shelf = dir.filePath("shelf"), inShelf = shelf + "/Friends.DAT";
  writeBytes(inShelf, three);
  if (geteuid() == 0) {  // the user below owns both, and may take the folder's rights away
    ASSERT_EQ(chown(QFile::encodeName(shelf).constData(), 65534, 65534), 0);
    ASSERT_EQ(chown(QFile::encodeName(inShelf).constData(), 65534, 65534), 0);
  }
  const int result = asOrdinaryUser([&] {
    if (!QFile::setPermissions(shelf, QFileDevice::ReadOwner | QFileDevice::ExeOwner)) return 1;
    try {
      auto f = ContactFile::open(inShelf);
      f->append(ContactRecord::fromFields(person("Dan", "Doe"), true));
      f->write(1, ContactRecord::fromFields(person("Zed", "Zulu"), true));
      f->deleteRecord(2);  // a delete needs a new file beside the old one
      return 2;
    } catch (const AppError& e) {
      return e.number;
    }
  });
  QFile::setPermissions(shelf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(result, 70);
  EXPECT_EQ(fileBytes(inShelf), recordBytes("Zed", "Zulu") + three.mid(400) + recordBytes("Dan", "Doe"));
}

TEST_F(ContactFileIncomplete, ATornTailOpensWithItsWholeRecordsAndStaysUntilRemoved) {
  const QByteArray torn = three + recordBytes("Dan", "Doe").left(52);
  writeBytes(path, torn);
  auto f = ContactFile::open(path);
  EXPECT_EQ(f->recordCount(), 3);
  EXPECT_EQ(f->incompleteTailBytes(), 52);
  EXPECT_EQ(filereview::incompleteTailText(*f), "The last 52 bytes of Friends.DAT are an incomplete contact.");
  f->write(2, ContactRecord::fromFields(person("Zed", "Zulu"), true));  // kept through a change
  EXPECT_EQ(fileBytes(path), three.left(400) + recordBytes("Zed", "Zulu") + three.mid(800) + torn.right(52));
  const QByteArray before = fileBytes(path);
  f->removeIncompleteTail();
  EXPECT_EQ(fileBytes(path + ".bak"), before);
  EXPECT_EQ(fileBytes(path), before.left(1200));
  EXPECT_EQ(f->incompleteTailBytes(), 0);
  // A later tear keeps its copy beside the earlier one.
  f.reset();
  writeBytes(path, torn);
  ContactFile::open(path)->removeIncompleteTail();
  EXPECT_EQ(fileBytes(path + ".bak"), before);
  EXPECT_EQ(fileBytes(path + ".bak-2"), torn);
}

TEST_F(ContactFileIncomplete, AnAppendTakesTheTailsPlaceAfterKeepingACopy) {
  const QByteArray torn = three + "half a contact";
  writeBytes(path, torn);
  auto f = ContactFile::open(path);
  f->append(ContactRecord::fromFields(person("Dan", "Doe"), true));
  EXPECT_EQ(fileBytes(path + ".bak"), torn);
  EXPECT_EQ(fileBytes(path), three + recordBytes("Dan", "Doe"));
}

TEST_F(ContactFileIncomplete, DamagedRecordsAreReadAsStoredAndNamed) {
  QByteArray damaged = three + recordBytes("Dan", "Doe");
  damaged[400 + 174] = 'x';  // record 2: a separator
  damaged[1200 + 398] = '\n';  // record 4: a Unix line end
  writeBytes(path, damaged);
  auto f = ContactFile::open(path);
  EXPECT_EQ(f->damagedRecords(), std::vector<int>({2, 4}));
  EXPECT_EQ(f->read(2).fields()[LName], "Ray");
  EXPECT_EQ(f->read(2).bytes(), damaged.mid(400, 400));
  EXPECT_EQ(filereview::damagedRecordsText(*f),
            "Records 2 and 4 of Friends.DAT are damaged: a field separator or the line end is not where it "
            "belongs. They are shown as stored.");
  EXPECT_EQ(ContactFile::openForReading(path)->damagedRecords(), std::vector<int>({2, 4}));
  EXPECT_EQ(fileBytes(path), damaged);
}

TEST_F(ContactFileIncomplete, AFileWhoseFirstRecordIsNoContactIsStillRefused) {
  for (const QByteArray& junk : {QByteArray(800, 'x'), QByteArray("just a short note\n"),
                                 QByteArray(400, 'x') + three}) {
    writeBytes(path, junk);
    try {
      ContactFile::open(path);
      ADD_FAILURE() << "opened " << junk.left(20).toStdString();
    } catch (const ContactFileRefused& e) {
      EXPECT_EQ(e.title, "Not a contact file");
    }
    EXPECT_EQ(fileBytes(path), junk);
  }
}

TEST_F(ContactFileIncomplete, OpeningAsksOnceAndKeepsACopyBeforeRemoving) {
  QByteArray withTail = three + "tail";
  withTail[174] = '#';
  writeBytes(path, withTail);
  for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    FakePlatform fake;
    fake.answerMessage(answer);
    auto f = ContactFile::open(path);
    filereview::reviewOpenedFile(*f, fake);
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].title, "Incomplete contact");
    EXPECT_EQ(fake.messages[0].text, "The last 4 bytes of Friends.DAT are an incomplete contact.\n\n"
                                     "Remove them? A copy of the whole file is kept as Friends.DAT.bak first.");
    EXPECT_EQ(fake.messages[0].buttons(), mb::YesNo);
    EXPECT_EQ(fake.messages[1].title, "Damaged contact");
    EXPECT_TRUE(fake.messages[1].text.startsWith("Record 1 of Friends.DAT is damaged"));
    if (answer == MsgResult::No) {
      EXPECT_EQ(fileBytes(path), withTail);
      EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
    }
  }
  EXPECT_EQ(fileBytes(path + ".bak"), withTail);
  EXPECT_EQ(fileBytes(path), withTail.left(1200));
}

TEST_F(ContactFileSystemLock, ALinkOrSecondNameIsTheSameFileAndTheSameLock) {
  writeBytes(path, three);
  ASSERT_EQ(symlink(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("Link.DAT")).constData()), 0);
  ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("Second.DAT")).constData()), 0);
  {
    auto f = ContactFile::open(dir.filePath("Link.DAT"));
    EXPECT_THROW(ContactFile::open(path), ContactFileRefused);
    EXPECT_THROW(ContactFile::open(dir.filePath("Second.DAT")), ContactFileRefused);
    // Changes through the link change the one file all three names share, which stays locked.
    f->append(ContactRecord::fromFields(person("Dan", "Doe"), true));
    f->deleteRecord(1);
    EXPECT_TRUE(QFileInfo(dir.filePath("Link.DAT")).isSymLink());
    EXPECT_EQ(fileBytes(path), three.mid(400) + recordBytes("Dan", "Doe"));
    EXPECT_EQ(fileBytes(dir.filePath("Second.DAT")), fileBytes(path));
    EXPECT_THROW(ContactFile::open(dir.filePath("Second.DAT")), ContactFileRefused);
  }
  EXPECT_NO_THROW(ContactFile::open(path));
}

// What earlier versions left beside a data file (a lock file, ".NAME.new-XXXXXX" of a killed
// change) never stops an open, and goes only when surely abandoned: that exact name, a
// regular file of this user, an hour old, and for a lock one naming a program that has
// ended on this machine. A file of the user's own under such a name stays.
TEST_F(ContactFileSystemLock, OnlySurelyAbandonedFilesOfEarlierVersionsAreRemoved) {
  writeBytes(path, three);
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const QString lock = ContactFile::lockPathFor(path), replacement = dir.filePath(".Friends.DAT.new-a1B2c3");
  const struct {
    QByteArray lockBytes;
    int ageSeconds;
    bool removed;
  } rows[] = {
      {"999999999\nZentrova\n" + host + "\n", 2 * 60 * 60, true},
      {"999999999\nZentrova\n" + host + "\n", 10 * 60, false},  // too new to be sure
      {QByteArray::number(getpid()) + "\nZentrova\n" + host + "\n", 2 * 60 * 60, false},  // its program runs
      {"999999999\nZentrova\nanother-machine\n", 2 * 60 * 60, false},
      {"my own notes", 2 * 60 * 60, false},
  };
  const auto age = [](const QString& file, int seconds) {
    const timespec then{std::time(nullptr) - seconds, 0}, times[2] = {then, then};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.lockBytes.toStdString());
    writeBytes(lock, r.lockBytes);
    writeBytes(replacement, recordBytes("Ghost", "One"));
    age(lock, r.ageSeconds);
    age(replacement, r.ageSeconds);
    auto f = ContactFile::open(path);
    EXPECT_EQ(f->recordCount(), 3);
    EXPECT_EQ(QFileInfo::exists(lock), !r.removed);
    EXPECT_EQ(QFileInfo::exists(replacement), r.ageSeconds < 60 * 60);
  }
  writeBytes(dir.filePath(".Friends.DAT.new-backup1"), "the user's own");  // not six characters
  age(dir.filePath(".Friends.DAT.new-backup1"), 2 * 60 * 60);
  EXPECT_NO_THROW(ContactFile::open(path));
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(".Friends.DAT.new-backup1")));
}

TEST_F(ContactFileSystemLock, AReadOnlyFolderStillLocks) {
  // As a user who may not write in the folder (no lock file could be made there), a second
  // open of the file is still refused.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther);
  ASSERT_TRUE(QDir(dir.path()).mkdir("shelf"));
  const QString shelf = dir.filePath("shelf"), inShelf = shelf + "/Friends.DAT";
  writeBytes(inShelf, three);
  QFile::setPermissions(inShelf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                     QFileDevice::WriteOther);
  QFile::setPermissions(shelf, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                   QFileDevice::ExeOther);
  const int result = asOrdinaryUser([&] {
    if (access(QFile::encodeName(shelf).constData(), W_OK) == 0) return 1;
    try {
      auto first = ContactFile::open(inShelf);
      first->append(ContactRecord::fromFields(person("Dan", "Doe"), true));
      ContactFile::open(inShelf);
      return 2;
    } catch (const ContactFileRefused& e) {
      return e.title == "Contact file in use" ? 0 : 3;
    } catch (const AppError& e) {
      return 4;
    }
  });
  QFile::setPermissions(shelf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(fileBytes(inShelf), three + recordBytes("Dan", "Doe"));
  EXPECT_EQ(QDir(shelf).entryList(QDir::Files | QDir::Hidden), QStringList({"Friends.DAT"}));  // no lock file
}
