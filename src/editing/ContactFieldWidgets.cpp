// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ContactFieldWidgets.h"

#include "core/AppError.h"
#include "core/Platform.h"
#include "core/ShownDates.h"

#include "ui_ContactFieldsForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QWidget>

// Each box is found by the object name in its table entry. A form whose control was renamed
// therefore fails here with an internal error, not with a null box later. The beep lambda holds
// platform by reference, so platform must outlive these widgets.
ContactFieldWidgets::ContactFieldWidgets(QWidget* window, Platform& platform)
    : QObject(window), ui_(new Ui::ContactFieldsForm) {
  auto* place = window->findChild<QWidget*>("fieldsForm");
  if (!place) throw AppError{Err::Internal, "Form lacks fieldsForm"};
  ui_->setupUi(place);
  for (int i = 0; i < kContactFieldCount; ++i) {
    edits_[i] = place->findChild<QLineEdit*>(QString::fromLatin1(kContactFieldTable[i].control));
    if (!edits_[i]) throw AppError{Err::Internal, QString("Form lacks %1").arg(kContactFieldTable[i].control)};
    // No box limits what is typed: Save's checks say what is too long, by the field's rule.
    connect(edits_[i], &QLineEdit::inputRejected, this, [&platform] { platform.beep(); });
    // This filter is what lets eventFilter below turn Enter into Tab for each box.
    edits_[i]->installEventFilter(this);
  }
  // This must run after the loop, since it reads edits_[Birthdate].
  showBirthdateForm();
}

void ContactFieldWidgets::showBirthdateForm() {
  const QString form = shown::birthdateForm();
  ui_->lblACBirthdate->setText(QCoreApplication::translate("Messages", "Birthdate (%1):").arg(form));
  QLineEdit* box = edits_[Birthdate];
  // The box takes no more characters than the form's caption shows: "MM/DD/YYYY" allows 10.
  box->setMaxLength(int(form.size()));
  // With an empty pattern the box gets no validator and takes any text; Save's date checks judge
  // it. The validator is parented to the box, so it goes when the box does.
  if (const QString typing = shown::birthdateTypingPattern(); !typing.isEmpty())
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(typing), box));
}

ContactFieldWidgets::~ContactFieldWidgets() = default;

QPushButton* ContactFieldWidgets::stateButton() const { return ui_->cmdStateAbb; }

void ContactFieldWidgets::chainTabOrder(QWidget* before, std::initializer_list<QWidget*> after) {
  std::vector<QWidget*> chain;
  if (before) chain.push_back(before);
  chain.insert(chain.end(), edits_.begin(), edits_.end());
  chain.insert(chain.end(), after.begin(), after.end());
  chain.push_back(ui_->cmdStateAbb);
  // Links each widget to the next: with no before and an empty after, the sixteen boxes and "?"
  // make 17 widgets and 16 links.
  for (size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

ContactFields ContactFieldWidgets::texts() const {
  ContactFields t;
  for (int i = 0; i < kContactFieldCount; ++i) t[i] = edits_[i]->text();
  // The box holds the locale's form; it is turned back into the stored form here.
  t[Birthdate] = shown::birthdateTyped(t[Birthdate]);
  return t;
}

void ContactFieldWidgets::setTexts(const ContactFields& texts) {
  for (int i = 0; i < kContactFieldCount; ++i) {
    const QString text = i == Birthdate ? shown::birthdateShown(texts[i]) : texts[i];
    if (edits_[i]->text() == text) continue;
    edits_[i]->setText(text);
    // A value longer than its box is shown from its start, not scrolled to its end.
    edits_[i]->setCursorPosition(0);
  }
}

void ContactFieldWidgets::clear() { setTexts(ContactFields{}); }

void ContactFieldWidgets::setEnabled(bool enabled) {
  for (QLineEdit* e : edits_) e->setEnabled(enabled);
}

void ContactFieldWidgets::showFailure(Platform& platform, const FieldFailure& failure) {
  platform.messageBox(failure.text, failure.flags, failure.title);
  // Birthdate failures carry -1, so focus stays where it is; the range check also keeps a bad
  // index out of edits_.
  if (failure.focus >= 0 && failure.focus < kContactFieldCount) edits_[failure.focus]->setFocus();
}

bool ContactFieldWidgets::eventFilter(QObject* watched, QEvent* event) {
  // Enter types nothing and moves on to the next control, exactly as Tab would.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      // The Tab goes to the box that got Enter. Returning true keeps the box itself from handling
      // the Enter.
      QCoreApplication::sendEvent(watched, &tab);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
