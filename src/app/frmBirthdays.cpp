// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmBirthdays.h"

#include "app/WindowPlacement.h"
#include "core/ShownDates.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <QCoreApplication>

// One row per coming birthday, under a heading with their count and above a single OK button.
frmBirthdays::frmBirthdays(const std::vector<birthdays::ComingBirthday>& coming, QWidget* parent)
    : QDialog(parent), lstBirthdays(new QTreeWidget(this)) {
  // The window deletes itself when closed, so the pointer openComingBirthdays returns is only
  // valid while it is open.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("frmBirthdays", "Birthday reminder"));
  auto* layout = new QVBoxLayout(this);
  // Singular wording for exactly one birthday; any other count, zero included, takes the plural
  // form.
  const QString heading =
      coming.size() == 1
          ? QCoreApplication::translate("frmBirthdays", "One birthday is coming up in the next %1 days")
                .arg(birthdays::kDaysAhead)
          : QCoreApplication::translate("frmBirthdays", "%1 birthdays are coming up in the next %2 days")
                .arg(coming.size())
                .arg(birthdays::kDaysAhead);
  layout->addWidget(new QLabel(heading + ":", this));
  // Read out as the window opens, as a message box's text is.
  setAccessibleDescription(heading + ".");

  lstBirthdays->setObjectName("lstBirthdays");
  lstBirthdays->setHeaderLabels({QCoreApplication::translate("frmBirthdays", "Reminder"), QCoreApplication::translate("frmBirthdays", "Date"),
                                QCoreApplication::translate("frmBirthdays", "Days ahead")});
  lstBirthdays->setRootIsDecorated(false);
  lstBirthdays->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (const birthdays::ComingBirthday& b : coming) {
    auto* item = new QTreeWidgetItem(lstBirthdays, {b.text, shown::weekdayMonthDay(b.date), QString::number(b.daysAhead)});
    // Column 2 holds the day counts, right-aligned so their digits line up.
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  // Without a stretching last section the columns keep their content widths, which the minimum
  // width below adds up.
  lstBirthdays->header()->setStretchLastSection(false);
  for (int c = 0; c < 3; ++c) lstBirthdays->resizeColumnToContents(c);
  layout->addWidget(lstBirthdays);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);

  // Wide enough for the reminders, as tall as the list needs up to a screenful.
  int width = 40;
  // 40 pixels of margin plus the content width of each of the three columns.
  for (int c = 0; c < 3; ++c) width += lstBirthdays->columnWidth(c);
  // At most 20 rows are sized for; the extra row covers the header and 8 pixels the frame. Five
  // birthdays at 20 pixels a row: 20 * 6 + 8 = 128.
  const int rows = std::min<int>(int(coming.size()), 20);
  // Falls back to 20 pixels when the list reports no height for its first row.
  const int rowHeight = lstBirthdays->sizeHintForRow(0) > 0 ? lstBirthdays->sizeHintForRow(0) : 20;
  lstBirthdays->setMinimumSize(width, rowHeight * (rows + 1) + 8);
}

frmBirthdays* openComingBirthdays(const ContactSource& source, const QDate& today, QWidget* parent) {
  const auto coming = birthdays::comingBirthdays(source, today);
  // Nothing coming up: no window is built, and the caller gets nullptr.
  if (coming.empty()) return nullptr;
  auto* window = new frmBirthdays(coming, parent);
  // Sized to its contents first, so the placement centres the size the window will actually show
  // in.
  window->adjustSize();
  // The parent is dereferenced here, so it must not be null.
  placeOverParent(*window, *parent);
  window->show();
  // The window is shown without blocking, so it is raised and activated explicitly to come to the
  // front.
  window->activateWindow();
  return window;
}
