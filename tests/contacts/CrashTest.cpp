// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed in the middle of a change never leaves a broken contact file: a child
// process loops one change on a 10,000-record file (or a vCard file of 10,000 cards) and is
// killed (SIGKILL) at a random moment; opened again (which rolls back an interrupted change
// from its journal), the file holds the old content or the new, whole. An import of any size
// is one change.
#include "support/ContactFiles.h"
#include "contacts/ContactFile.h"
#include "contacts/RollbackJournal.h"
#include "exchange/AddressBooks.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <utility>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kRecords = 10000;
constexpr int kKills = 50;

QByteArray namedRecord(const QString& first) { return recordBytes(first, "Crash"); }

const QByteArray& startingFile() {
  static const QByteArray bytes = [] {
    QByteArray b;
    b.reserve(kRecords * kRecordLength);
    for (int n = 1; n <= kRecords; ++n) b += namedRecord("A" + QString::number(n));
    return b;
  }();
  return bytes;
}

struct CrashFixture : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath("Big.DAT");
  std::mt19937 random{std::random_device{}()};
  int killedMidChange = 0;  // kills that left a journal behind

  // change(file, k) is the k-th change of the loop. check(file, bytes) says whether the file
  // holds what some number of whole changes make of the starting file.
  void killRepeatedly(const QString& name, const QByteArray& start, const std::function<void(ContactSource&, int)>& change,
                      const std::function<bool(const ContactSource&, const QByteArray&)>& check) {
    const QString path = dir.filePath(name);
    std::uniform_int_distribution<int> delayUs(0, 25000);
    for (int round = 0; round < kKills; ++round) {
      writeBytes(path, start);
      int opened[2];
      ASSERT_EQ(pipe(opened), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        try {
          auto file = openAddressBook(path);
          // The kill is timed from here: a large file takes a while to open.
          if (write(opened[1], "o", 1) != 1) _exit(1);
          for (int k = 1;; ++k) change(*file, k);
        } catch (...) {
        }
        _exit(1);
      }
      char ready = 0;
      close(opened[1]);
      ASSERT_EQ(read(opened[0], &ready, 1), 1);
      close(opened[0]);
      const int delay = delayUs(random);
      std::this_thread::sleep_for(std::chrono::microseconds(delay));
      kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delay) + " us");
      ASSERT_TRUE(WIFSIGNALED(status)) << "the change loop stopped by itself";
      if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() > 1) ++killedMidChange;

      // Opens at once: no lock left behind, nothing incomplete or damaged, the journal gone.
      auto reopened = openAddressBook(path);
      const QByteArray bytes = fileBytes(path);
      ASSERT_TRUE(check(*reopened, bytes));
      if (const auto* records = dynamic_cast<const ContactFile*>(reopened.get())) {
        ASSERT_EQ(bytes.size() % kRecordLength, 0);
        EXPECT_EQ(records->incompleteTailBytes(), 0);
        EXPECT_TRUE(records->damagedRecords().empty());
      }
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({name}));
    }
    std::cout << "[          ] " << std::exchange(killedMidChange, 0) << " of " << kKills
              << " kills interrupted a change\n";
    QFile::remove(path);
  }
  // The same on the contact file of startingFile().
  void killRepeatedly(const std::function<void(ContactFile&, int)>& change,
                      const std::function<bool(const QByteArray&)>& check) {
    killRepeatedly(
        "Big.DAT", startingFile(), [&](ContactSource& f, int k) { change(dynamic_cast<ContactFile&>(f), k); },
        [&](const ContactSource&, const QByteArray& bytes) { return check(bytes); });
  }
};

using ContactFileCrash = CrashFixture;

}  // namespace

TEST_F(ContactFileCrash, KilledDuringAppendsLeavesWholeAppends) {
  killRepeatedly([](ContactFile& f, int k) { f.append(ContactRecord::fromFields(person("N" + QString::number(k), "Crash"), true)); },
                 [](const QByteArray& bytes) {
                   if (!bytes.startsWith(startingFile())) return false;
                   const int added = (bytes.size() - startingFile().size()) / kRecordLength;
                   for (int k = 1; k <= added; ++k)
                     if (recordOf(bytes, kRecords + k) != namedRecord("N" + QString::number(k))) return false;
                   return true;
                 });
}

TEST_F(ContactFileCrash, KilledDuringSaveChangesLeavesEachContactOldOrNew) {
  // Change k rewrites contact k, so the file holds changes 1..j and the starting contacts
  // after, byte for byte. A vCard file is read whole at every open, so it has fewer cards:
  // a change to one still rewrites all the cards after it.
  constexpr int kCards = 2000;
  QByteArray cards;
  const auto card = [](int n) { return QString("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Crash;A%1;;;\r\nEND:VCARD\r\n").arg(n, 5, 10, QChar('0')).toUtf8(); };
  for (int n = 1; n <= kCards; ++n) cards += card(n);
  struct Case {
    const char* name;
    QByteArray start;
    int count;
    qsizetype each;  // the length of a starting contact
  };
  for (const Case& c : {Case{"Big.DAT", startingFile(), kRecords, kRecordLength}, Case{"Big.vcf", cards, kCards, card(1).size()}}) {
    SCOPED_TRACE(c.name);
    killRepeatedly(
        c.name, c.start,
        [&](ContactSource& f, int k) {
          Contact edited;
          edited.fields = person("E" + QString::number(k), "Crash");
          edited.reminderOn = true;
          f.replace((k - 1) % c.count + 1, edited);
        },
        [&](const ContactSource& f, const QByteArray& bytes) {
          if (f.count() != c.count) return false;
          int j = 0;
          while (j < c.count && f.contact(j + 1)[FName] == "E" + QString::number(j + 1)) ++j;
          return bytes.endsWith(c.start.mid(j * c.each)) && (j == c.count || f.contact(j + 1)[FName].startsWith(u'A'));
        });
  }
}

TEST_F(ContactFileCrash, KilledDuringDeletesLeavesWholeCompactions) {
  killRepeatedly([](ContactFile& f, int) { f.deleteRecord(1); },
                 [](const QByteArray& bytes) { return startingFile().endsWith(bytes) && !bytes.isEmpty(); });
}

TEST_F(ContactFileCrash, KilledBetweenJournalAndCommitOpensAsBefore) {
  // Killed once the journal is complete and the delete made in place, or while the journal
  // is still being written (the data file untouched): either way the file opens as it was.
  const std::function<void(ContactFile&)> kills[] = {
      [](ContactFile& f) { f.compact(1, [] { raise(SIGKILL); }); },
      [this](ContactFile&) {
        journal::Writer w(journal::pathFor(QFile::encodeName(path)), ::open(QFile::encodeName(path).constData(), O_RDONLY));
        w.saveRegion(0, 4 * kRecordLength);
        raise(SIGKILL);
      },
  };
  for (const auto& killed : kills) {
    writeBytes(path, startingFile());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      killed(*ContactFile::open(path));
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    auto reopened = ContactFile::open(path);
    EXPECT_EQ(fileBytes(path), startingFile());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Big.DAT"}));
  }
}

TEST(ContactImportCrash, AnImportOf200000ContactsKilledAnywhereLeavesAllOrNothing) {
  // 1,000 contacts on file and 200,000 to import, written in batches, all of them one change.
  // The command is killed at points spread over its writing, from the journal's creation to
  // the moment all the new contacts are in and the journal not yet gone; opened again, the
  // file holds the 1,000 or all 201,000.
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer build runs the program several times slower: the same rule on a tenth of it.
  constexpr int kImported = 20000;
#else
  constexpr int kImported = 200000;
#endif
  constexpr int kOnFile = 1000, kPoints = 22;
  QTemporaryDir dir;
  const QString data = dir.filePath("Big.DAT"), input = dir.filePath("new.csv");
  const QByteArray journalPath = journal::pathFor(QFile::encodeName(data));
  QByteArray start;
  for (int n = 1; n <= kOnFile; ++n) start += recordBytes("A" + QString::number(n), "Start");
  QByteArray csv = "First Name,Last Name\r\n";
  for (int n = 1; n <= kImported; ++n) csv += "N" + QByteArray::number(n) + ",Import\r\n";
  writeBytes(input, csv);
  const auto startImport = [&] {
    const pid_t child = fork();
    if (child == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      execl(ZENTROVA_BINARY, ZENTROVA_BINARY, "import", QFile::encodeName(data).constData(),
            QFile::encodeName(input).constData(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return child;
  };
  // The file with every new contact: 201,000 records, the new ones in the input's order.
  const qint64 wholeSize = qint64(kOnFile + kImported) * kRecordLength;
  const auto whole = [&](const QByteArray& bytes) {
    return bytes.size() == wholeSize && bytes.startsWith(start) &&
           ContactRecord::fromBytes(recordOf(bytes, kOnFile + 1)).fields()[FName] == "N1" &&
           ContactRecord::fromBytes(recordOf(bytes, kOnFile + kImported)).fields()[FName] == "N" + QString::number(kImported);
  };
  int status = 0;
  int interrupted = 0;
  for (int k = 0; k < kPoints; ++k) {
    writeBytes(data, start);
    const qint64 point = start.size() + (wholeSize - start.size()) * k / (kPoints - 1);
    const pid_t child = startImport();
    for (;;) {
      if (waitpid(child, &status, WNOHANG) == child) break;  // done before the point
      struct stat s {};
      if (access(journalPath.constData(), F_OK) == 0 && stat(QFile::encodeName(data).constData(), &s) == 0 &&
          s.st_size >= point) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ++interrupted;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ContactFile::open(data);
    const QByteArray bytes = fileBytes(data);
    EXPECT_TRUE(bytes == start || whole(bytes))
        << "killed at " << point / kRecordLength << " records: " << bytes.size() / kRecordLength << " records left";
    EXPECT_NE(access(journalPath.constData(), F_OK), 0);
  }
  std::cout << "[          ] " << interrupted << " of " << kPoints << " kills interrupted the import\n";
  EXPECT_GE(interrupted, 20);
}
