// The dialogs of the Qt platform: message boxes (buttons, default button, a width that keeps
// the whole title readable), the file filter and the preview's size.
#include "app/QtPlatform.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(MessageBox, DefaultButtonIsTheFirstUnlessTheSecondIsAskedFor) {
  const auto plain = buildMessageBox("Delete?", mb::YesNo, "Confirm deletion.", nullptr);
  EXPECT_EQ(plain->standardButtons(), QMessageBox::Yes | QMessageBox::No);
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
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    EXPECT_GE(box->width(), titleWidth + kTitleBarExtraPx) << title.toStdString();
  }
}

TEST(FileDialogFilter, ListsTheExtensionWhateverItsCase) {
  const QString filter = qtFileFilter("Data Files (*.DAT)|*.DAT");
  EXPECT_TRUE(filter.startsWith("Data Files ("));
  for (const char* pattern : {"*.DAT", "*.dat", "*.Dat", "*.dAT"}) EXPECT_TRUE(filter.contains(pattern)) << pattern;
}

TEST(PrintPreview, FitsTheScreen) {
  EXPECT_EQ(previewSize(QSize(1920, 1200)), QSize(900, 1000));
  EXPECT_EQ(previewSize(QSize(1280, 1000)), QSize(900, 900));
  EXPECT_EQ(previewSize(QSize(800, 600)), QSize(720, 540));
}
