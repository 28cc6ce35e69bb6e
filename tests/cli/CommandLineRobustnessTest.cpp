// SPDX-License-Identifier: GPL-3.0-or-later
// Any input a script can give: the program never ends abnormally, its exit code says what
// --help says (0 done, 1 failed, 2 refused), `show` cannot drive the terminal, and file
// names are used byte for byte.
#include "support/ContactFiles.h"
#include "support/PdfWords.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets its own temporary folder holding Friends.DAT with two records, Ann Lee and Bob
// Ray. out.pdf is only a path until a command writes it.
struct Robustness : ::testing::Test {
  QTemporaryDir dir;
  // These initialisers run in declaration order, so dir already exists when the two paths are
  // built from it.
  QString data = dir.filePath("Friends.DAT");
  QString pdf = dir.filePath("out.pdf");
  void SetUp() override { writeBytes(data, recordBytes("Ann", "Lee") + recordBytes("Bob", "Ray")); }

  // normalExit is false when the process crashed or was killed; code then tells nothing useful.
  struct Ran {
    bool normalExit = false;
    int code = -1;
    QString out, err;
  };
  // Starts the program with Qt's own argument handling, waits up to 30 seconds and decodes both
  // streams as UTF-8.
  Ran run(const QStringList& args) {
    QProcess p;
    p.start(ZENTROVA_BINARY, args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit, p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
  }
};

// Runs the program with arguments given as raw bytes (QProcess would pass them as UTF-8);
// its exit code and standard output.
std::pair<int, QByteArray> runWithBytes(const std::vector<QByteArray>& args) {
  std::vector<QByteArray> words{ZENTROVA_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers point into the buffers of words, so words must live until execv has taken them.
  // The array ends with the null pointer execv requires.
  for (QByteArray& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int out[2];
  // A pipe that cannot be made is reported as -1, the same as an abnormal end.
  if (pipe(out) != 0) return {-1, {}};
  const pid_t child = fork();
  if (child == 0) {
    // In the child only standard output goes into the pipe and standard error stays the test's
    // own. The offscreen platform lets the program start without a display.
    dup2(out[1], 1);
    close(out[0]);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv(argv[0], argv.data());
    // Reached only if execv failed; _exit keeps the forked copy of the test from running its exit
    // handlers.
    _exit(127);
  }
  // The parent drops its write end, otherwise read would never see end of file once the child is
  // done.
  close(out[1]);
  QByteArray printed;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
}

// The names in a folder, as bytes (Qt's own listing cannot say every name).
QList<QByteArray> namesIn(const QString& folder) {
  // A folder that cannot be opened leaves d null, so the loop never runs and the list is empty.
  // The names are sorted, so lists compare regardless of directory order.
  QList<QByteArray> names;
  DIR* d = opendir(QFile::encodeName(folder).constData());
  while (const dirent* e = d ? readdir(d) : nullptr)
    if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names << QByteArray(e->d_name);
  if (d) closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Every input here is unusable: empty or folder output names, a range end past a 32-bit int, a
// left margin of 1e308, a 20-digit record number, an unknown platform and an empty date. Each must
// end with exit 1 or 2, neither by a signal nor by an uncaught C++ exception, whose libstdc++
// message starts "terminate called".
TEST_F(Robustness, NoInputEndsTheProgramAbnormally) {
  const QList<QStringList> inputs = {
      {"labels", "--positions", "1", "--pdf", "", "Ann"},
      {"envelope", "--size", "1", "--pdf", "", "Ann"},
      {"barcode", "--positions", "1", "--pdf", "", "ABC"},
      {"return-labels", "--pdf", "", "Ann"},
      {"details", data, "--record", "1", "--pdf", ""},
      {"labels", "--positions", "1-99999999999", "--pdf", pdf, "Ann"},
      {"envelope", "--size", "7", "--left", "1e308", "--top", "-5", "--pdf", pdf, "Ann"},
      {"show", data, "99999999999999999999"},
      {"show", "-platform", "nowhere"},
      {"birthdays", data, "--today", ""},
      {"details", dir.path(), "--record", "1", "--pdf", pdf},
      {"labels", "--positions", "1", "--pdf", dir.path(), "Ann"},
  };
  for (const QStringList& args : inputs) {
    const Ran r = run(args);
    EXPECT_TRUE(r.normalExit) << args.join(' ').toStdString();
    EXPECT_TRUE(r.code == 1 || r.code == 2) << args.join(' ').toStdString() << " exited " << r.code;
    EXPECT_FALSE(r.err.contains("terminate called")) << r.err.toStdString();
  }
}

// Pairs each command line with the code the help's legend gives it. Bad values, missing files and
// usage mistakes give 2, and an output that cannot be written gives 1, since /dev/full fails every
// write.
TEST_F(Robustness, ExitCodesFollowTheHelp) {
  EXPECT_TRUE(run({"--help"}).out.contains("0 done, 1 failed (input/output, printer), 2 input refused"));
  const struct {
    QStringList args;
    int code;
  } cases[] = {
      {{"labels", "--positions", "1", "--pdf", pdf, "Ann"}, 0},
      {{"labels", "--positions", "1", "--copies", "0", "--pdf", pdf, "Ann"}, 2},
      {{"labels", "--positions", "1", "--copies", "many", "--pdf", pdf, "Ann"}, 2},
      {{"labels", "--positions", "1", "--colour", "--pdf", pdf, "Ann"}, 2},
      {{"envelope", "--size", "8", "--pdf", pdf, "Ann"}, 2},
      {{"birthdays", data, "--today", "2026-02-30"}, 2},
      {{"birthdays", dir.filePath("missing.DAT")}, 2},
      {{"show", dir.filePath("missing.DAT")}, 2},
      {{"details", dir.filePath("missing.DAT"), "--record", "1", "--pdf", pdf}, 2},
      {{"details", data, "--record", "1"}, 2},  // no --pdf: refused as the other print commands refuse it
      {{"labels", "--positions", "1", "Ann"}, 2},
      {{"frobnicate"}, 2},
      {{"parse-address"}, 2},
      {{"labels", "--positions", "1", "--pdf", "/dev/full", "Ann"}, 1},
      {{"details", data, "--record", "1", "--pdf", "/dev/full"}, 1},
      // Usage mistakes are refusals in every command.
      {{"list", data, "--colour"}, 2},
      {{"list", data, "--sort", "middle"}, 2},
      {{"list", data, "--search", "Shoe", "x"}, 2},
      {{"report", data, "--pdf"}, 2},
      {{"list-labels", data, "--pdf", ""}, 2},
      {{"export", data, "--csv", "--folder"}, 2},
      {{"import", data, dir.filePath("in.csv"), "--reminders", "maybe"}, 2},
      {{"import", dir.filePath("new.DAT"), "/dev/null"}, 1},
  };
  for (const auto& c : cases) {
    const Ran r = run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.DAT")));  // a failed import creates no data file
}

// The notes written at offset 316 hold escape, carriage return, newline, tab, DEL and a byte over
// 127. show must print \r, \n and \t as backslash letters and the others as \x escapes.
TEST_F(Robustness, ShowPrintsControlCharactersEscaped) {
  QByteArray forged = recordBytes("Ann", "Lee");
  const QByteArray notes = "\x1b[2J\rRecord 9\n\tx\x7f\x81";  // clear screen, forged line
  forged.replace(316, notes.size(), notes);
  writeBytes(data, forged);
  const Ran r = run({"show", data, "1"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.contains("  Notes      \\x1b[2J\\rRecord 9\\n\\tx\\x7f\\x81\n")) << r.out.toStdString();
  // Seventeen lines, the Record line and sixteen fields, show that the note's newline did not
  // start a line of its own.
  EXPECT_EQ(r.out.count('\n'), 17);
  EXPECT_FALSE(r.out.contains(QChar(0x1b)));
  forged.replace(0, 4, "\x1b]0\n");  // the first name: an OSC sequence and a line break
  writeBytes(data, forged);
  const Ran listed = run({"list", data});
  EXPECT_EQ(listed.out.count('\n'), 2) << listed.out.toStdString();  // one row and the count
  EXPECT_FALSE(listed.out.contains(QChar(0x1b)));
}

// \xff and \xe9 standing alone are not valid UTF-8, so these names go through runWithBytes. Every
// command must read and write under exactly those bytes.
TEST_F(Robustness, PathsThatAreNotUtf8AreUsedAsGiven) {
  const QByteArray folder = QFile::encodeName(dir.path());
  const QByteArray pdfName = "out\xff.pdf", dataName = "Friends\xe9.DAT";
  writeBytes(dir.filePath("plain.DAT"), recordBytes("Ann", "Lee"));
  // The data file is made under a plain name and renamed with the C call, whose byte path leaves
  // dataName exactly as given.
  ASSERT_EQ(rename(QFile::encodeName(dir.filePath("plain.DAT")).constData(), (folder + "/" + dataName).constData()), 0);

  auto [code, out] = runWithBytes({"labels", "--positions", "1", "--pdf", folder + "/" + pdfName, "Ann"});
  EXPECT_EQ(code, 0);
  std::tie(code, out) = runWithBytes({"show", folder + "/" + dataName, "1"});
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(out.contains("FirstName  Ann"));
  std::tie(code, out) = runWithBytes({"details", folder + "/" + dataName, "--record", "1", "--pdf", folder + "/" + pdfName});
  EXPECT_EQ(code, 0);
  // The export names its file ZTVC_ plus the data file's base name, so that name holds \xe9 too.
  std::tie(code, out) = runWithBytes({"export", folder + "/" + dataName, "--csv", "--folder", folder});
  EXPECT_EQ(code, 0);
  // Those names exactly, and no other written instead.
  EXPECT_EQ(namesIn(dir.path()), QList<QByteArray>({"Friends.DAT", dataName, "ZTVC_Friends\xe9.csv", pdfName}));
  for (const QByteArray& name : namesIn(dir.path())) unlink((folder + "/" + name).constData());
}

// Each of three writers meets five kinds of thing already at its output path. Only a link to a
// regular file or to no file yet may be written through: exit 0, the link stays, and the file it
// names gets the output. A pipe, a link to a pipe or a folder gives exit 1 with "could not be
// written", and no regular file takes its place.
TEST_F(Robustness, OutputGoesOnlyIntoRegularFilesAndThroughLinksToThem) {
  const QString folder = dir.filePath("out"), csv = dir.filePath("in.csv");
  QDir().mkpath(folder);
  writeBytes(csv, "First Name,Last Name\r\nDan,Doe\r\n");
  const QByteArray older = "an older file", contacts = fileBytes(data);
  const struct {
    const char* name;
    QStringList args;  // the output's place follows
    QByteArray begins;
  } writers[] = {
      {"ZTVC_Friends.csv", {"export", data, "--csv", "--folder", folder}, "\xEF\xBB\xBF" "First Name"},  // UTF-8
      {"out.pdf", {"labels", "--positions", "1", "Ann", "--pdf"}, "%PDF"},
      {"report.txt", {"import", data, csv, "--report"}, "D O N E !  1 contacts"},
  };
  enum Kind { Pipe, LinkToPipe, Folder, LinkToFile, LinkToNoFileYet };
  for (const auto& w : writers) {
    for (const Kind kind : {Pipe, LinkToPipe, Folder, LinkToFile, LinkToNoFileYet}) {
      const QString target = folder + "/" + w.name;
      const QString aside = dir.filePath("aside");
      const QByteArray t = QFile::encodeName(target), a = QFile::encodeName(aside);
      if (kind == Pipe) mkfifo(t.constData(), 0600);
      if (kind == LinkToPipe) mkfifo(a.constData(), 0600);
      if (kind == Folder) QDir().mkpath(target);
      // Only LinkToFile finds an older file at the link's end; LinkToNoFileYet leaves the link
      // dangling.
      if (kind == LinkToFile) writeBytes(aside, older);
      if (kind == LinkToPipe || kind == LinkToFile || kind == LinkToNoFileYet) {
        ASSERT_EQ(symlink(a.constData(), t.constData()), 0);
      }
      // Rewritten every round, so each import check starts from the same two records.
      writeBytes(data, contacts);
      // Export already names its folder. The other writers take the target as the value of their
      // last option, --pdf or --report.
      const Ran r = run(w.args + (w.args[0] == "export" ? QStringList() : QStringList{target}));
      SCOPED_TRACE(std::string(w.name) + " " + std::to_string(kind) + " " + r.err.toStdString());
      const bool throughLink = kind == LinkToFile || kind == LinkToNoFileYet;
      EXPECT_EQ(r.code, throughLink ? 0 : 1);
      if (throughLink) {
        EXPECT_TRUE(QFileInfo(target).isSymLink());
        EXPECT_TRUE(fileBytes(aside).startsWith(w.begins));
      } else {
        EXPECT_TRUE(r.err.contains(target + " could not be written"));
        // For a link to a pipe the pipe is aside; otherwise the thing at target itself must not
        // have become a regular file.
        EXPECT_FALSE(QFileInfo(kind == LinkToPipe ? aside : target).isFile());
        EXPECT_EQ(fileBytes(data), contacts);  // refused before anything was imported
      }
      // Exactly one entry, the target, shows that no temporary or stray file was left beside it.
      EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 1);
      // removeRecursively clears a folder target and QFile::remove a pipe or link, so the next
      // kind starts in an empty folder.
      QDir(target).removeRecursively();
      QFile::remove(target);
      QFile::remove(aside);
    }
  }
}

// Covers a data file, an export and a PDF, each already there. Mode 0640, an ACL entry and a user
// attribute set before the command must read back the same after it rewrites the file.
TEST_F(Robustness, ChangedAndReplacedFilesKeepOwnerRightsAclsAndAttributes) {
  const auto attributes = [](const QString& path) {
    QProcess acl, xattr;
    acl.start("getfacl", {"-c", path});
    xattr.start("getfattr", {"-d", "--absolute-names", path});
    acl.waitForFinished();
    xattr.waitForFinished();
    // getfattr opens with a "# file: " line naming the path. Its first path.size() + 8 characters,
    // that prefix and the path, are dropped before comparing.
    return acl.readAllStandardOutput() + xattr.readAllStandardOutput().mid(path.size() + 8);
  };
  writeBytes(dir.filePath("in.csv"), "First Name,Last Name\r\nDan,Doe\r\n");
  const QString csv = dir.filePath("ZTVC_Friends.csv");
  writeBytes(csv, "an older export");
  writeBytes(pdf, "an older print");
  const struct {
    QString file;
    QStringList args;
  } cases[] = {
      {data, {"import", data, dir.filePath("in.csv")}},
      {csv, {"export", data, "--csv", "--folder", dir.path()}},
      {pdf, {"labels", "--positions", "1", "--pdf", pdf, "Ann"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QFile::setPermissions(c.file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Either tool failing skips the rest of the test.
    if (QProcess::execute("setfacl", {"-m", "u:nobody:rw", c.file}) != 0 ||
        QProcess::execute("setfattr", {"-n", "user.note", "-v", "kept", c.file}) != 0)
      GTEST_SKIP() << "this file system keeps no ACLs or extended attributes";
    const QByteArray before = attributes(c.file), bytes = fileBytes(c.file);
    ASSERT_TRUE(before.contains("user:nobody:rw-") && before.contains("user.note=\"kept\""));
    EXPECT_EQ(run(c.args).code, 0);
    // The bytes must differ, so the equal attributes belong to a file the command really rewrote.
    EXPECT_NE(fileBytes(c.file), bytes);
    EXPECT_EQ(attributes(c.file), before);
  }
}

// An output that is one of the command's inputs, by any name, would destroy what the command
// reads: refused (exit 2) naming both before anything is read or written.
TEST_F(Robustness, AnOutputThatIsAnInputIsRefusedNamingBoth) {
  // link.pdf and out/ZTVC_Friends.csv are relative symlinks to Friends.DAT, so an output through
  // them is the data file under another name.
  const QString csv = dir.filePath("in.csv"), link = dir.filePath("link.pdf"), fresh = dir.filePath("New.DAT");
  const QString folder = dir.filePath("out");
  writeBytes(csv, "First Name,Last Name\r\nDan,Doe\r\n");
  ASSERT_EQ(symlink("Friends.DAT", QFile::encodeName(link).constData()), 0);
  ASSERT_TRUE(QDir().mkdir(folder));
  ASSERT_EQ(symlink("../Friends.DAT", QFile::encodeName(folder + "/ZTVC_Friends.csv").constData()), 0);
  const QByteArray contacts = fileBytes(data), rows = fileBytes(csv);
  // After every case the folder must hold these same names, the data and the CSV must be
  // unchanged, and the export's link must still be a link.
  const QList<QByteArray> before = namesIn(dir.path());
  const struct {
    QStringList args;
    QString output, input;
  } cases[] = {
      {{"import", data, csv, "--report", data}, data, data},
      {{"import", data, csv, "--report", link}, link, data},
      {{"import", data, csv, "--report", csv}, csv, csv},
      {{"import", fresh, csv, "--report", fresh}, fresh, fresh},  // neither there yet
      {{"import", data, link}, link, data},
      {{"report", data, "--pdf", data}, data, data},
      {{"list-labels", data, "--pdf", link}, link, data},
      {{"details", data, "--record", "1", "--pdf", data}, data, data},
      {{"list-labels", csv, "--pdf", csv}, csv, csv},
      {{"export", data, "--csv", "--folder", folder}, folder + "/ZTVC_Friends.csv", data},
  };
  for (const auto& c : cases) {
    const Ran r = run(c.args);
    SCOPED_TRACE(c.args.join(' ').toStdString() + "\n" + r.err.toStdString());
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("zentrova " + c.args[0] + ": "));
    // Any one of the three phrasings passes, as long as it names both the output and the input.
    EXPECT_TRUE(r.err.contains(c.output + ": it is the same file as the input " + c.input + ";") ||
                r.err.contains(c.output + " could not be written: it is the same file as the input " + c.input + ".") ||
                r.err.contains(c.output + ": it is the contact file " + c.input + " itself"));
    EXPECT_EQ(fileBytes(data), contacts);
    EXPECT_EQ(fileBytes(csv), rows);
    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_TRUE(QFileInfo(folder + "/ZTVC_Friends.csv").isSymLink());
  }
}
