// SPDX-License-Identifier: GPL-3.0-or-later
// The contact file from a script: birthdays lists what opening the file would announce,
// show prints records field by field, and a file with an unfinished change on a read-only
// disk reads as it was before that change.
#include "support/ContactFiles.h"
#include "contacts/ContactFile.h"
#include "support/CommandTest.h"
#include "support/MountNamespace.h"

#include <csignal>

#include <QRegularExpression>


namespace {

// Each test gets Family.DAT as a path in the fixture's temporary folder and writes it itself.
struct ContactCommandLine : CommandTest {
  QString path = dir.filePath("Family.DAT");
};

}  // namespace

// On 2025-12-28, Bob's 12/30 is two days off and Ann's 01/02, past the year's end, is five. Cy's
// 12/31 has its reminder off (the false argument) and Di's 03/01 is not listed, so two lines
// print, nearest first. On 2026-06-01 nothing is due: the output is empty and the code is still 0.
TEST_F(ContactCommandLine, BirthdaysPrintsOneLinePerAnnouncementSoonestFirst) {
  writeBytes(path, recordBytes("Ann", "Lee", "01/02/1980") + recordBytes("Bob", "Ray", "12/30/1970") +
                       recordBytes("Cy", "Off", "12/31/1970", false) + recordBytes("Di", "Far", "03/01/1970"));
  EXPECT_EQ(run({"birthdays", path, "--today", "2025-12-28"}),
            "Bob Ray has a birthday coming up on 12/30\nAnn Lee has a birthday coming up on 01/02\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(run({"birthdays", path, "--today", "2026-06-01"}), "");
  EXPECT_EQ(code, 0);
}

TEST_F(ContactCommandLine, BirthdaysRefusesABadDateOrAFileThatIsNotAContactFile) {
  writeBytes(path, recordBytes("Ann", "Lee"));
  // Day first is not the YYYY-MM-DD form --today takes.
  run({"birthdays", path, "--today", "28/12/2025"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("YYYY-MM-DD"));
  writeBytes(path, "not contacts");
  run({"birthdays", path});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("is not a contact file"));
  run({"birthdays", dir.filePath("missing.DAT")});
  EXPECT_EQ(code, 2);
  EXPECT_FALSE(QFile::exists(dir.filePath("missing.DAT")));  // inspecting never creates
}

// Record 2 comes from fields with the reminder on. show prints a Record line and sixteen fields,
// upper-cases the state and leaves the empty Notes label alone on its line.
TEST_F(ContactCommandLine, ShowPrintsTheSixteenNamedFields) {
  ContactFields f = person("Ann", "Lee", "04/10/1980");
  f[City] = "Springfield";
  f[State] = "il";
  writeBytes(path, recordBytes("Zed", "First") + ContactRecord::fromFields(f, true).bytes());
  const QString out = run({"show", path, "2"});
  EXPECT_EQ(code, 0);
  const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines[0], "Record 2");
  EXPECT_EQ(lines[1], "  FirstName  Ann");
  EXPECT_EQ(lines[6], "  City       Springfield");
  EXPECT_EQ(lines[7], "  State      IL");
  EXPECT_EQ(lines[14], "  Birthdate  04/10/1980");
  EXPECT_EQ(lines[16].trimmed(), "Notes");
}

// With no number, show prints all three records; a number past the count is refused with code 2.
TEST_F(ContactCommandLine, ShowWithoutNumberPrintsEveryRecordAndRefusesAMissingOne) {
  writeBytes(path, recordBytes("A1", "X") + recordBytes("A2", "X") + recordBytes("A3", "X"));
  const QString out = run({"show", path});
  EXPECT_EQ(out.count("Record "), 3);
  EXPECT_TRUE(out.contains("Record 3\n  FirstName  A3\n"));
  run({"show", path, "4"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("no record 4"));
}

TEST_F(ContactCommandLine, ShowWorksWhileTheWindowHoldsTheFile) {
  writeBytes(path, recordBytes("Ann", "Lee"));
  // The file stays open in this process while a separate process reads it.
  auto open = ContactFile::open(path);
  EXPECT_TRUE(run({"show", path, "1"}).contains("FirstName  Ann"));
  EXPECT_EQ(code, 0);
}

// With LC_ALL set to de_DE.UTF-8, birthdays, show and the PDF give dates day first with dots. The
// record's bytes from offset 226 still hold 19800102.
TEST_F(ContactCommandLine, UnderAGermanLocaleDatesAreShownAsItWritesThem) {
  const ScopedEnv german("LC_ALL", "de_DE.UTF-8");
  writeBytes(path, recordBytes("Ann", "Lee", "01/02/1980"));
  EXPECT_EQ(run({"birthdays", path, "--today", "2025-12-28"}), "Ann Lee has a birthday coming up on 02.01\n");
  EXPECT_TRUE(run({"show", path, "1"}).contains("\n  Birthdate  02.01.1980\n"));
  run({"details", path, "--record", "1", "--pdf", pdf});
  ASSERT_EQ(code, 0) << err.toStdString();
  const QStringList w = words(0);
  EXPECT_TRUE(w.contains("02.01.1980")) << w.join(' ').toStdString();
  EXPECT_EQ(w.filter(QRegularExpression(R"(^\d\d\.\d\d\.\d\d$)")).size(), 1) << w.join(' ').toStdString();
  EXPECT_EQ(fileBytes(path).mid(226, 8), "19800102");  // the file keeps its form
}

// A compaction is killed partway, leaving only the last two records on disk. Yet show and list,
// run where the folder is read-only, must give all three and warn once each. The next writable
// open brings the file back to three records.
TEST_F(ContactCommandLine, OnAReadOnlyDiskShowAndListGiveTheFileAsBeforeAnUnfinishedChange) {
  const QByteArray three = recordBytes("Ann", "Lee") + recordBytes("Bob", "Ray") + recordBytes("Cy", "Doe");
  writeBytes(path, three);
  ASSERT_TRUE(killedDuring(path, [](ContactFile& f) { f.compact(1, [] { raise(SIGKILL); }); }));
  ASSERT_EQ(fileBytes(path), three.mid(400));
  // Exit code 125 marks a child that could not get its own read-only mount, and the test is then
  // skipped rather than failed.
  constexpr int kNoMount = 125;
  // Output goes to a second temporary folder, apart from the one made read-only.
  QTemporaryDir outputs;
  const auto output = [&](const char* command, const char* stream) { return outputs.filePath(QString(command) + stream); };
  const pid_t child = fork();
  // Only the child enters a new mount namespace, so the read-only mount never reaches the test
  // process. Its exit code counts the commands that failed.
  if (child == 0) {
    if (!ownMountNamespace() || !mountReadOnly(QFile::encodeName(dir.path()))) _exit(kNoMount);
    int failed = 0;
    for (const char* command : {"show", "list"})
      failed += spawnAndWait(ZENTROVA_BINARY, {command, path}, output(command, ".out"), output(command, ".err")) != 0;
    _exit(failed);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "no read-only mount can be had here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const QString show = QString::fromUtf8(fileBytes(output("show", ".out")));
  EXPECT_EQ(show.count("Record "), 3);
  EXPECT_TRUE(show.contains("Record 1\n  FirstName  Ann\n"));
  EXPECT_TRUE(QString::fromUtf8(fileBytes(output("list", ".out"))).contains("Ann"));
  for (const char* command : {"show", "list"})
    EXPECT_TRUE(QString::fromUtf8(fileBytes(output(command, ".err")))
                    .contains(QString("zentrova %1: warning: An unfinished change to %2 is pending: it is shown as it "
                                      "was before that change, which is undone when the file is next opened where it "
                                      "can be written.\n")
                                  .arg(command, path)))
        << command;
  // Nothing on the disk changed: the change is undone by the next open that may write.
  EXPECT_EQ(fileBytes(path), three.mid(400));
  ContactFile::open(path);
  EXPECT_EQ(fileBytes(path), three);
}
