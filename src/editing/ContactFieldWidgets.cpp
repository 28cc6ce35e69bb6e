#include "editing/ContactFieldWidgets.h"

#include "core/AppError.h"
#include "core/Platform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

ContactFieldWidgets::ContactFieldWidgets(QWidget* form) : QObject(form) {
  for (int i = 0; i < kContactFieldCount; ++i) {
    edits_[i] = form->findChild<QLineEdit*>(QString::fromLatin1(kContactFieldInfo[i].control));
    if (!edits_[i]) throw AppError{51, QString("Form lacks %1").arg(kContactFieldInfo[i].control)};
    edits_[i]->installEventFilter(this);
  }
}

FieldTexts ContactFieldWidgets::texts() const {
  FieldTexts t;
  for (int i = 0; i < kContactFieldCount; ++i) t[i] = edits_[i]->text();
  return t;
}

void ContactFieldWidgets::setTexts(const FieldTexts& texts) {
  for (int i = 0; i < kContactFieldCount; ++i) {
    if (edits_[i]->text() == texts[i]) continue;
    edits_[i]->setText(texts[i]);
    // A value longer than its box is shown from its start, not scrolled to its end.
    edits_[i]->setCursorPosition(0);
  }
}

void ContactFieldWidgets::clear() { setTexts(FieldTexts{}); }

void ContactFieldWidgets::setEnabled(bool enabled) {
  for (QLineEdit* e : edits_) e->setEnabled(enabled);
}

void ContactFieldWidgets::showFailure(Platform& platform, const FieldFailure& failure) {
  platform.messageBox(failure.text, failure.flags, failure.title);
  if (failure.focus >= 0 && failure.focus < kContactFieldCount) edits_[failure.focus]->setFocus();
}

bool ContactFieldWidgets::eventFilter(QObject* watched, QEvent* event) {
  // Enter types nothing and moves on to the next control, exactly as Tab would.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QCoreApplication::sendEvent(watched, &tab);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
