// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of output files: what it leaves in the target's folder while it writes and
// after, which leftovers it takes for its own, where a link leads it, and which files it
// refuses to replace.
#include "core/InputFiles.h"
#include "core/OutputFile.h"
#include "support/ContactFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr char kGonePid[] = "999999999";  // above any process number the system hands out

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The names in a folder, in byte order.
QStringList entriesOf(const QString& folder) {
  QStringList names =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  names.sort();
  return names;
}

// Sets a file's (or a link's own) time `seconds` into the past.
void age(const QString& path, int seconds) {
  const timespec then{std::time(nullptr) - seconds, 0};
  const timespec times[2] = {then, then};
  ASSERT_EQ(utimensat(AT_FDCWD, native(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// True when this folder's file system makes files with no name.
bool takesUnnamedFiles(const QString& folder) {
  const int fd = ::open(native(folder).constData(), O_TMPFILE | O_RDWR, 0600);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

QString written(const QString& target, const QByteArray& bytes) {
  OutputFile out("The export file", target);
  out.write(bytes);
  out.commit();
  return target;
}

}  // namespace

// Where the file system makes unnamed files, nothing but the target is ever seen in the
// folder; elsewhere one ".NAME.zentrova-PID-RANDOM" while the job writes. Either way the
// target changes only at commit, and an abandoned file leaves nothing.
TEST(OutputFile, IsSeenInTheFolderOnlyWholeUnderTheTargetsName) {
  QTemporaryDir dir;
  const QString target = dir.filePath("out.pdf");
  writeBytes(target, "an older print");
  for (const auto staging : {OutputFile::Staging::Unnamed, OutputFile::Staging::Named}) {
    const bool unnamed = staging == OutputFile::Staging::Unnamed && takesUnnamedFiles(dir.path());
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    {
      OutputFile abandoned("The PDF file", target, staging);
      abandoned.write("half");
    }
    EXPECT_EQ(entriesOf(dir.path()), QStringList({"out.pdf"}));
    EXPECT_EQ(fileBytes(target), "an older print");

    OutputFile out("The PDF file", target, staging);
    EXPECT_EQ(out.unnamed(), unnamed);
    out.write("%PDF whole");
    EXPECT_EQ(fileBytes(QFile::decodeName(out.stagePath())), "%PDF whole");  // a name writers can open
    const QStringList during = entriesOf(dir.path());
    if (unnamed) {
      EXPECT_EQ(during, QStringList({"out.pdf"}));
    } else {
      ASSERT_EQ(during.size(), 2);
      EXPECT_TRUE(during[0].startsWith(QString(".out.pdf.zentrova-%1-").arg(getpid()))) << during[0].toStdString();
      EXPECT_TRUE(isStagedOutputName(native(during[0])));
    }
    EXPECT_EQ(fileBytes(target), "an older print");
    out.commit();
    EXPECT_EQ(entriesOf(dir.path()), QStringList({"out.pdf"}));
    EXPECT_EQ(fileBytes(target), "%PDF whole");
    writeBytes(target, "an older print");

    // A name as long as the system allows leaves room for no mark: the staged name is cut.
    const QString longest = dir.filePath(QString(251, u'n') + ".pdf");
    OutputFile out2("The PDF file", longest, staging);
    out2.write("%PDF");
    out2.commit();
    EXPECT_EQ(fileBytes(longest), "%PDF");
    QFile::remove(longest);
  }
}

// A killed job's staged file is removed by the next output into its folder; a user's own
// hidden files, whatever their names end in, are not, nor a staged file that is not surely
// abandoned (too new, another user's, its program still running, no regular file).
TEST(OutputFile, RemovesOnlyItsOwnAbandonedFilesFromTheFolder) {
  QTemporaryDir dir;
  const QString gone = QString(".zentrova-%1-a1B2c3").arg(kGonePid);
  const struct {
    QString name;
    bool removed;
    int ageSeconds = 2 * 60 * 60;
  } entries[] = {
      {".thesis.pdf.backup", false},
      {".contacts.csv.backup", false},
      {".bashrc.backup", false},
      {".out.pdf.a1B2c3", false},
      {".out.pdf" + gone, true},
      {".other.csv" + gone, true},
      {".fresh.pdf" + gone, false, 50 * 60},
      {QString(".running.pdf.zentrova-%1-a1B2c3").arg(getpid()), false},
      {".theirs.pdf" + gone, false},
      {".link.pdf" + gone, false},
      {".folder.pdf" + gone, false},
      {".long.pdf" + gone + "d", false},
      {".pdf.zentrova-12x-a1B2c3", false},
  };
  QStringList kept{"noextension", "out.pdf"};
  for (const auto& e : entries) {
    const QString path = dir.filePath(e.name);
    if (e.name.startsWith(".theirs") && geteuid() != 0) continue;  // only root can give a file away
    if (e.name.startsWith(".link"))
      ASSERT_EQ(symlink("out.pdf", native(path).constData()), 0);
    else if (e.name.startsWith(".folder"))
      ASSERT_TRUE(QDir().mkdir(path));
    else
      writeBytes(path, "the user's own");
    if (e.name.startsWith(".theirs")) {
      ASSERT_EQ(lchown(native(path).constData(), kNobody, kNobody), 0);
    }
    age(path, e.ageSeconds);
    if (!e.removed) kept << e.name;
  }
  written(dir.filePath("out.pdf"), "%PDF");
  written(dir.filePath("noextension"), "text");
  kept.sort();
  EXPECT_EQ(entriesOf(dir.path()), kept);
  EXPECT_EQ(fileBytes(dir.filePath(".thesis.pdf.backup")), "the user's own");
}

// A link is written through to the file it names, also one not there yet; the link stays.
// Where that file cannot be made the output is refused and nothing changes.
TEST(OutputFile, ALinkIsWrittenThroughAndNeverReplaced) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("out/deeper") && QDir(dir.path()).mkpath("shelf"));
  const struct {
    const char* link;
    const char* pointsTo;
    const char* made;  // the file the bytes land in
  } links[] = {
      {"out/absent.pdf", "", "shelf/absent.pdf"},           // absolute, to a file not there yet
      {"out/relative.pdf", "deeper/new.pdf", "out/deeper/new.pdf"},
      {"out/chain.pdf", "relative2.pdf", "shelf/end.pdf"},  // a link to a dangling link
      {"out/relative2.pdf", "", "shelf/end.pdf"},
  };
  for (const auto& l : links) {
    const QByteArray to = *l.pointsTo ? QByteArray(l.pointsTo) : native(dir.filePath(l.made));
    ASSERT_EQ(symlink(to.constData(), native(dir.filePath(l.link)).constData()), 0);
  }
  for (const auto& l : {links[0], links[1], links[2]}) {
    SCOPED_TRACE(l.link);
    written(dir.filePath(l.link), l.link);
    EXPECT_TRUE(QFileInfo(dir.filePath(l.link)).isSymLink());
    EXPECT_EQ(fileBytes(dir.filePath(l.made)), l.link);
  }
  EXPECT_EQ(entriesOf(dir.filePath("out")), QStringList({"absent.pdf", "chain.pdf", "deeper", "relative.pdf", "relative2.pdf"}));

  // Into a folder the user may not write in: refused, the link as it was.
  const QString readOnly = dir.filePath("readonly");
  ASSERT_TRUE(QDir().mkdir(readOnly));
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther);
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
  const QString open = dir.filePath("open");
  ASSERT_TRUE(QDir().mkdir(open));
  QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
  const QString link = open + "/labels.pdf";
  ASSERT_EQ(symlink(native(readOnly + "/labels.pdf").constData(), native(link).constData()), 0);
  const int refused = asOrdinaryUser([&] {
    try {
      written(link, "%PDF");
    } catch (const OutputFileError& e) {
      return e.is(Err::PermissionDenied) && e.description.startsWith("The export file " + link) ? 2 : 1;
    }
    return 0;
  });
  ASSERT_NE(refused, -1) << "no ordinary user to run as";
  EXPECT_EQ(refused, 2);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(entriesOf(open), QStringList({"labels.pdf"}));
  EXPECT_EQ(entriesOf(readOnly), QStringList());
}

TEST(SameFile, OneFileByAnyNameOrTheSamePathWhenNotThereYet) {
  QTemporaryDir dir;
  writeBytes(dir.filePath("data.DAT"), "contacts");
  writeBytes(dir.filePath("other.DAT"), "contacts");
  ASSERT_EQ(link(native(dir.filePath("data.DAT")).constData(), native(dir.filePath("hard.DAT")).constData()), 0);
  ASSERT_EQ(symlink("data.DAT", native(dir.filePath("soft.DAT")).constData()), 0);
  ASSERT_EQ(symlink("new.DAT", native(dir.filePath("dangling.pdf")).constData()), 0);
  ASSERT_EQ(symlink(".", native(dir.filePath("here")).constData()), 0);
  const QString in = dir.path() + "/";
  const struct {
    QString a, b;
    bool same;
  } rows[] = {
      {in + "data.DAT", in + "data.DAT", true},
      {in + "data.DAT", in + "hard.DAT", true},
      {in + "soft.DAT", in + "data.DAT", true},
      {in + "here/data.DAT", in + "data.DAT", true},
      {in + "new.DAT", in + "dangling.pdf", true},     // neither there yet: the same path
      {in + "here/new.DAT", in + "./new.DAT", true},
      {in + "data.DAT", in + "other.DAT", false},      // equal bytes, another file
      {in + "new.DAT", in + "data.DAT", false},
      {in + "new.DAT", in + "new.pdf", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE((r.a + " " + r.b).toStdString());
    EXPECT_EQ(files::sameFile(r.a, r.b), r.same);
    EXPECT_EQ(files::sameFile(r.b, r.a), r.same);
  }
}

// A file the process reads (an open contact file) is never replaced by an output, by any
// name: refused before anything is written, naming both.
TEST(OutputFile, RefusesToReplaceAnInputInUse) {
  QTemporaryDir dir;
  const QString data = dir.filePath("Friends.DAT"), link = dir.filePath("ZTVC_Friends.csv");
  writeBytes(data, "contacts");
  ASSERT_EQ(symlink("Friends.DAT", native(link).constData()), 0);
  {
    const InputInUse reading(data);
    for (const QString& target : {data, link}) {
      try {
        written(target, "export");
        ADD_FAILURE() << "written over the input";
      } catch (const OutputIsInputError& e) {
        EXPECT_EQ(e.input, data);
        EXPECT_EQ(e.description, "The export file " + target + " could not be written: it is the same file as the input " +
                                     data + ".");
      }
    }
    EXPECT_EQ(fileBytes(data), "contacts");
    EXPECT_EQ(entriesOf(dir.path()), QStringList({"Friends.DAT", "ZTVC_Friends.csv"}));
  }
  written(link, "export");  // read no more: the user's to replace
  EXPECT_EQ(fileBytes(data), "export");
}

// A new file only: a file made at its name while it is written is left as it is, with either
// kind of staging, and the abandoned output leaves nothing.
TEST(OutputFile, ANewFileOnlyNeverReplacesOneMadeMeanwhile) {
  QTemporaryDir dir;
  const QString target = dir.filePath("new.vcf");
  for (const auto staging : {OutputFile::Staging::Unnamed, OutputFile::Staging::Named}) {
    OutputFile out("The vCard file", target, staging, OutputFile::Existing::Refuse);
    out.write("ours");
    writeBytes(target, "someone else's");
    EXPECT_THROW(out.commit(), OutputFileError);
    EXPECT_EQ(fileBytes(target), "someone else's");
    EXPECT_THROW(OutputFile("The vCard file", target, staging, OutputFile::Existing::Refuse), OutputFileError);
    QFile::remove(target);
  }
  EXPECT_EQ(entriesOf(dir.path()), QStringList());
}
