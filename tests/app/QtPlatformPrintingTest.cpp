// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of printing: the preview's own Print button prints as Print does.
#include "app/QtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PreviewPrinting, ThePreviewsPrintButtonRunsPrintInsteadOfPrintingThePreview) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer);
  int printedAsPrint = 0;
  QAction* button = routePreviewPrinting(dialog, [&] { ++printedAsPrint; });
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->icon().isNull());  // the toolbar's printer button, not a menu entry
  // Had the preview's own printing stayed connected, its print dialog would open here:
  // close it, so the test fails instead of waiting.
  bool ownDialogOpened = false;
  QTimer::singleShot(2000, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ownDialogOpened = true;
      modal->close();
    }
  });
  button->trigger();
  EXPECT_EQ(printedAsPrint, 1);
  EXPECT_FALSE(ownDialogOpened);
}
