// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the Qt platform: message boxes (buttons, default button, a width that keeps
// the whole title readable), the file filter and the preview's size.
#include "app/QtPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(MessageBox, DefaultButtonIsTheFirstUnlessTheSecondIsAskedFor) {
  const auto plain = buildMessageBox("Delete?", mb::YesNo, "Confirm deletion.", nullptr);
  EXPECT_EQ(plain->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  // defaultButton returns a QPushButton* and button a QAbstractButton*, so one is cast for the
  // comparison. mb::DefaultButton2 moves the default to No.
  EXPECT_EQ(static_cast<QAbstractButton*>(plain->defaultButton()), plain->button(QMessageBox::Yes));
  const auto careful = buildMessageBox("Delete?", mb::YesNo + mb::DefaultButton2 + mb::Question, "Confirm deletion.",
                                       nullptr);
  EXPECT_EQ(static_cast<QAbstractButton*>(careful->defaultButton()), careful->button(QMessageBox::No));
  EXPECT_EQ(careful->icon(), QMessageBox::Question);
}

TEST(MessageBox, IsWideEnoughForItsWholeTitle) {
  for (const QString& title : {QString("Contact file in use"), QString("No contacts to export in this file yet")}) {
    const auto box = buildMessageBox("No.", mb::OK, title, nullptr);
    box->adjustSize();
    // The title is measured in the font Qt uses for sub-window title bars. kTitleBarExtraPx allows
    // for the rest of the title bar.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    EXPECT_GE(box->width(), titleWidth + kTitleBarExtraPx) << title.toStdString();
  }
}

TEST(FileDialogFilter, ListsTheExtensionWhateverItsCase) {
  QTemporaryDir dir;
  for (const char* name : {"a.dat", "B.DAT", "c.Dat", "d.txt"}) QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
  // The filter is given as "label|pattern" pairs, and only the label shows as a name filter. The
  // three .dat files in any case are expected, and d.txt is not.
  const auto dialog = buildFileDialog({"Open contacts file", dir.path(), "Data Files (*.DAT)|*.DAT", ""}, nullptr);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Data Files (*.DAT)"});
  const QAbstractItemView* view = dialog->findChild<QTreeView*>();
  const auto rows = [&] { return view->model()->rowCount(view->rootIndex()); };
  // The wait is up to 150 steps of 20 ms, then 100 ms more so that a fourth row, if it wrongly
  // came, would be counted.
  for (int wait = 0; wait < 150 && rows() < 3; ++wait) QTest::qWait(20);  // the folder is read in the background
  QTest::qWait(100);
  EXPECT_EQ(rows(), 3);
}

TEST(FileDialogFilter, ANameTypedBareTakesTheChosenKindsExtension) {
  QTemporaryDir dir;
  // The default suffix follows the chosen kind: DAT for the first entry, vcf once Down selects the
  // second.
  const auto dialog = buildFileDialog(
      {"New contacts file", dir.path(), "Contacts file (.DAT)|*.DAT|vCard file (.vcf)|*.vcf", "Create", true}, nullptr);
  auto* kind = dialog->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->itemText(1), "vCard file (.vcf)");
  EXPECT_EQ(dialog->defaultSuffix(), "DAT");
  QTest::keyClick(kind, Qt::Key_Down);
  ASSERT_EQ(kind->currentIndex(), 1);
  EXPECT_EQ(dialog->defaultSuffix(), "vcf");
}

// Each expected size is 90% of the screen, capped at 900 wide and 1000 high: 1920x1200 gives
// 900x1000, and 800x600 gives 720x540.
TEST(PrintPreview, FitsTheScreen) {
  EXPECT_EQ(previewSize(QSize(1920, 1200)), QSize(900, 1000));
  EXPECT_EQ(previewSize(QSize(1280, 1000)), QSize(900, 900));
  EXPECT_EQ(previewSize(QSize(800, 600)), QSize(720, 540));
}
