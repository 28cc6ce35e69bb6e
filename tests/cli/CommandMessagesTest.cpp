// SPDX-License-Identifier: GPL-3.0-or-later
// What a command says when it refuses or fails: "zentrova COMMAND: FILE: reason" on standard
// error, the file named (its control characters escaped), the reason in words, a bad value
// or a wrong input exit code 2; and every command refuses an option it does not take.
#include "support/CommandTest.h"
#include "support/ContactFiles.h"

#include <QRegularExpression>

namespace {

// SetUp writes two records into Friends.DAT, one data row into in.csv and a zero-byte empty.csv.
// It also writes a file that is not contacts, under a name holding escape and bell characters.
struct CommandMessages : CommandTest {
  QString data = dir.filePath("Friends.DAT");
  QString csv = dir.filePath("in.csv");
  void SetUp() override {
    writeBytes(data, recordBytes("Ann", "Lee") + recordBytes("Bob", "Ray"));
    writeBytes(csv, "First Name,Last Name\r\nDan,Doe\r\n");
    writeBytes(dir.filePath("empty.csv"), {});
    writeBytes(dir.filePath("notes\x1b]0;x\x07.DAT"), "not contacts");
  }

  struct Case {
    QStringList args;
    int code;
    QString says;  // a part of standard error
  };
  // Runs each case and requires its exit code, the part of standard error it names, no raw escape
  // character and exactly one line of message.
  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      run(c.args);
      SCOPED_TRACE(c.args.join(' ').toStdString());
      EXPECT_EQ(code, c.code) << err.toStdString();
      EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
      EXPECT_FALSE(err.contains(QChar(0x1b))) << err.toStdString();
      // One line, whatever the names hold (Qt may add a warning of its own).
      const QStringList lines = err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^(?!QStandardPaths)"));
      EXPECT_EQ(lines.size(), 1) << err.toStdString();
    }
  }
};

}  // namespace

// Numbers that fail to parse or fall out of range name the option, its range and the value.
// Missing, empty and control-character file names appear with those characters escaped as \x. A
// PDF in a folder that does not exist is a failed write, code 1.
TEST_F(CommandMessages, BadValuesAndInputsAreNamedInWords) {
  const QString missing = dir.filePath("nosuch.csv"), empty = dir.filePath("empty.csv");
  check({
      {{"envelope", "--size", "1", "--top", "x", "--pdf", pdf, "Ann"}, 2,
       "zentrova envelope: --top takes a whole number from 0 to 45, not \"x\""},
      {{"envelope", "--size", "1", "--left", "abc", "--pdf", pdf, "Ann"}, 2,
       "zentrova envelope: --left takes a whole number from 1 to 108, not \"abc\""},
      {{"envelope", "--size", "1", "--left", "99999", "--pdf", pdf, "Ann"}, 2, "--left takes a whole number from 1 to 108"},
      // Portrait prints in smaller type across the short side of the page.
      {{"envelope", "--size", "1", "--portrait", "--left", "100", "--pdf", pdf, "Ann"}, 2, "from 1 to 99, not \"100\""},
      {{"envelope", "--size", "8", "--pdf", pdf, "Ann"}, 2, "--size takes a whole number from 1 to 7, not \"8\""},
      {{"labels", "--positions", "1-", "--pdf", pdf, "Ann"}, 2,
       "zentrova labels: --positions takes a position or a range such as 4-9, not \"1-\""},
      {{"labels", "--positions", "1", "--copies", "0", "--pdf", pdf, "Ann"}, 2,
       "--copies takes a whole number from 1 to 999, not \"0\""},
      {{"labels", "--positions", "1", "--pdf", "", "Ann"}, 2, "zentrova labels: --pdf needs a file name"},
      {{"report", data}, 2, "zentrova report: needs --pdf with a file name or --printer with a print queue's name"},
      {{"report", data, "--pdf", pdf, "--printer", "Office"}, 2, "zentrova report: --pdf and --printer do not go together"},
      {{"details", data, "--record", "1", "--printer", "No Such Queue"}, 2,
       "zentrova details: there is no print queue \"No Such Queue\"; there are"},
      {{"import", data, missing}, 2, "zentrova import: " + missing + ": no such file"},
      {{"list", missing}, 2, "zentrova list: " + missing + ": no such file"},
      {{"import", "", csv}, 2, "zentrova import: an empty file name was given"},
      {{"import", data, empty}, 2, "zentrova import: " + empty + ": the file is empty"},
      {{"list", empty}, 2, "zentrova list: " + empty + ": the file is empty"},
      {{"import", dir.filePath("none/New.DAT"), csv}, 2, "zentrova import: " + dir.filePath("none/New.DAT") + ": no such folder"},
      {{"show", dir.filePath("a\x1b[2Jb.DAT")}, 2, "zentrova show: " + dir.filePath("a\\x1b[2Jb.DAT") + ": no such file"},
      {{"show", dir.filePath("notes\x1b]0;x\x07.DAT")}, 2,
       "zentrova show: " + dir.filePath("notes\\x1b]0;x\\x07.DAT") + " is not a contact file: "},
      {{"show", data, "3"}, 2, "zentrova show: " + data + ": there is no record 3; the file holds 2"},
      {{"labels", "--positions", "1", "--pdf", dir.filePath("none/\x1b.pdf"), "Ann"}, 1,
       "The PDF file " + dir.filePath("none/\\x1b.pdf") + " could not be written"},
  });
}

TEST_F(CommandMessages, AnInputBeyondTheLimitsIsRefusedNamingTheLimit) {
  // Sparse files: the size is what counts, not the bytes on disk.
  const auto sized = [&](const QString& name, const QByteArray& head, qint64 size) {
    // Writes the head, then grows the file to its size with resize, so only the head takes disk
    // space.
    writeBytes(dir.filePath(name), head);
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.resize(size));
    return dir.filePath(name);
  };
  // 2 << 30 is 2,147,483,648, the limit the messages name. Each big file lies just past it, by one
  // record or by one byte.
  constexpr qint64 k2GiB = qint64(2) << 30;
  const QString bigDat = sized("Big.DAT", recordBytes("Ann", "Lee"), k2GiB + kRecordLength);
  const QString bigCsv = sized("big.csv", "First Name\n", k2GiB + 1);
  const QString manyLines = dir.filePath("lines.csv");
  // The header and ten million newlines make 10,000,001 lines, one past the limit.
  writeBytes(manyLines, "First Name,Last Name\n" + QByteArray(10'000'000, '\n'));
  check({
      {{"list", manyLines}, 2, "zentrova list: " + manyLines + ": it holds more than 10,000,000 lines, the most read"},
      {{"list", bigCsv}, 2, "zentrova list: " + bigCsv + ": it is larger than 2 GiB (2,147,483,648 bytes), the most read"},
      {{"show", bigDat}, 2, "zentrova show: " + bigDat + ": it is larger than 2 GiB (2,147,483,648 bytes), the most read"},
      {{"import", bigDat, csv}, 2, bigDat + " is larger than 2 GiB (2,147,483,648 bytes), the most a contact file may hold"},
  });
}

// Each command, given otherwise valid arguments, gets --bogus right after its name and must refuse
// it with code 2. Nothing may then be written to out.pdf or imported into Friends.DAT.
TEST_F(CommandMessages, EveryCommandRefusesAnOptionItDoesNotTake) {
  std::vector<Case> cases;
  const QList<QStringList> commands = {
      {"labels", "--positions", "1", "--pdf", pdf, "Ann"},
      {"envelope", "--size", "1", "--pdf", pdf, "Ann"},
      {"barcode", "--positions", "1", "--pdf", pdf, "A1"},
      {"return-labels", "--pdf", pdf, "Ann"},
      {"sheets"},
      {"birthdays", data},
      {"show", data},
      {"details", data, "--record", "1", "--pdf", pdf},
      {"list", data},
      {"report", data, "--pdf", pdf},
      {"list-labels", data, "--pdf", pdf},
      {"parse-address", "Ann Lee"},
      {"import", data, csv},
      {"export", data, "--csv", "--folder", dir.path()},
  };
  // args is a copy, so the insert leaves the table as it was.
  for (QStringList args : commands) {
    const QString name = args.front();
    args.insert(1, "--bogus");
    cases.push_back({args, 2, "zentrova " + name + ": unknown option --bogus"});
  }
  // An option another command takes is no option of this one.
  cases.push_back({{"list", data, "--pdf", pdf}, 2, "zentrova list: unknown option --pdf"});
  check(cases);
  EXPECT_FALSE(QFile::exists(pdf));
  // 800 bytes are the two 400-byte records SetUp wrote.
  EXPECT_EQ(fileBytes(data).size(), 800);  // the import refused before it began
}
