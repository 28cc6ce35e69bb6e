// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF file is complete or it is not there: jobs write beside the target and rename at the
// end; a failed or cancelled job leaves the user's file alone; a file that cannot be
// written is a failure that names it.
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"
#include "core/InputFiles.h"
#include "printing/PdfOutputFile.h"
#include "printing/PdfPrintDevice.h"
#include "printing/PrintFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct PdfOutput : ::testing::Test {
  QTemporaryDir dir;
  QString target = dir.filePath("labels.pdf");
  FakePlatform fake;

  // A one-page job into target; `fail` throws half way through the page.
  JobResult print(const QString& to, bool fail = false, bool cancel = false) {
    PdfPrintDevice device(to);
    PrintSurface& s = device.surface();
    return runPrintJob(fake, s, [&] {
      device.showDialog({});
      if (cancel) throw AppError{Err::Cancelled};
      s.printLine({PrintItem::str("Half")});
      if (fail) throw AppError{Err::PrinterError};
      s.printLine({PrintItem::str("Whole")});
      s.endDoc();
      return JobResult::Printed;
    });
  }
  QStringList folder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }
};

}  // namespace

TEST_F(PdfOutput, AFinishedJobReplacesTheFileWholeAndKeepsItsRights) {
  writeBytes(target, "an older print");
  QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(print(target), JobResult::Printed);
  const QByteArray pdf = fileBytes(target);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(isCompletePdf(pdf));
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(target).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(folder(), QStringList({"labels.pdf"}));
}

TEST_F(PdfOutput, AFailedOrCancelledJobLeavesTheFileAsItWasAndNothingElse) {
  writeBytes(target, "an older print");
  EXPECT_EQ(print(target, true), JobResult::Failed);
  EXPECT_EQ(print(target, false, true), JobResult::Refused);
  EXPECT_EQ(fileBytes(target), "an older print");
  EXPECT_EQ(print(dir.filePath("new.pdf"), true), JobResult::Failed);
  EXPECT_EQ(folder(), QStringList({"labels.pdf"}));
  EXPECT_EQ(fake.messageTitles(), QStringList({"Printer error", "Printer error"}));
}

TEST_F(PdfOutput, AFileThatCannotBeWrittenIsAFailureNamingItAndTheReason) {
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {"/dev/full", "it is a device, pipe or socket, not a regular file"},
      {dir.filePath("no/such/folder/out.pdf"), "No such file or directory"},
      {dir.path(), "Is a directory"},
  };
  for (const auto& c : cases) {
    FakePlatform one;
    fake = one;
    EXPECT_EQ(print(c.path), JobResult::Failed) << c.path.toStdString();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "The PDF file " + c.path + " could not be written: " + c.reason + ".");
  }
  EXPECT_EQ(folder(), QStringList());
}

// Printing to a file the program has open as an input (the contact file a window shows) is
// refused, by any name; the message names both.
TEST_F(PdfOutput, AFileTheProgramReadsIsRefusedNamingBoth) {
  const QString data = dir.filePath("Friends.DAT");
  writeBytes(data, "contacts");
  ASSERT_TRUE(QFile::link(data, target));
  const InputInUse shown(data);
  EXPECT_EQ(print(target), JobResult::Refused);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text,
            "The PDF file " + target + " could not be written: it is the same file as the input " + data + ".");
  EXPECT_EQ(fileBytes(data), "contacts");
  EXPECT_EQ(folder(), QStringList({"Friends.DAT", "labels.pdf"}));
}

TEST_F(PdfOutput, AFileCutShortAnywhereIsNoCompletePdf) {
  ASSERT_EQ(print(target), JobResult::Printed);
  const QByteArray pdf = fileBytes(target);
  EXPECT_FALSE(isCompletePdf(pdf.left(pdf.size() - 10)));
  EXPECT_FALSE(isCompletePdf(pdf.left(pdf.size() / 2)));
  EXPECT_FALSE(isCompletePdf(pdf.left(200) + pdf.mid(300)));  // a chunk lost in the middle
  EXPECT_FALSE(isCompletePdf(QByteArray()));
}
