// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/EditMenuWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace capture {
namespace {

// The focused control as a text field: its selection, and a way to replace it.
class TextField {
 public:
  // A combo box stands in for its line edit, so an editable combo is handled as a line field; a
  // combo without a line edit, or a null widget, leaves all three pointers null. QLineEdit,
  // QPlainTextEdit and QTextEdit are unrelated classes, so at most one pointer is set.
  explicit TextField(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
    line_ = qobject_cast<QLineEdit*>(w);
    plain_ = qobject_cast<QPlainTextEdit*>(w);
    rich_ = qobject_cast<QTextEdit*>(w);
  }
  bool exists() const { return line_ || plain_ || rich_; }
  QString selected() const {
    if (line_) return line_->selectedText();
    // A text cursor marks line breaks with U+2029; the clipboard wants ordinary ones.
    if (plain_) return plain_->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    if (rich_) return rich_->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    return {};
  }
  // Inserting replaces the current selection, so an empty text deletes it (Cut) and clipboard text
  // overwrites it (Paste). A read-only field is left unchanged.
  void replaceSelection(const QString& text) const {
    if (line_ && !line_->isReadOnly()) line_->insert(text);
    if (plain_ && !plain_->isReadOnly()) plain_->insertPlainText(text);
    if (rich_ && !rich_->isReadOnly()) rich_->insertPlainText(text);
  }

 private:
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  QTextEdit* rich_ = nullptr;
};

// The clipboard is cleared and then set, so an empty selection leaves an empty text on it.
void copySelection(const TextField& field) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  clipboard->setText(field.selected());
}

}  // namespace

// With no text field focused this gives true, so Cut and Copy stay enabled but do nothing;
// otherwise it is true only while text is selected.
bool cutAndCopyAvailable(QWidget* focus) {
  const TextField field(focus);
  return !field.exists() || !field.selected().isEmpty();
}

void attachEditMenu(QWidget* window, const EditMenu& edit) {
  // The QPointer turns null if the window is destroyed, so the handlers never reach a deleted
  // widget. The focused control is looked up when an item fires, not when the menu is attached.
  const QPointer<QWidget> owner(window);
  auto focused = [owner] { return TextField(owner ? owner->focusWidget() : nullptr); };
  QObject::connect(edit.menu, &QMenu::aboutToShow, window, [owner, edit] {
    const bool available = cutAndCopyAvailable(owner ? owner->focusWidget() : nullptr);
    edit.cut->setEnabled(available);
    edit.copy->setEnabled(available);
  });
  QObject::connect(edit.copy, &QAction::triggered, window, [focused] {
    if (const TextField f = focused(); f.exists()) copySelection(f);
  });
  // The selection is copied first and then removed; in a read-only field it is copied but stays in
  // place.
  QObject::connect(edit.cut, &QAction::triggered, window, [focused] {
    if (const TextField f = focused(); f.exists()) {
      copySelection(f);
      f.replaceSelection({});
    }
  });
  // Paste goes in as plain text, even into a rich text edit.
  QObject::connect(edit.paste, &QAction::triggered, window, [focused] {
    if (const TextField f = focused(); f.exists()) f.replaceSelection(QApplication::clipboard()->text());
  });
}

}  // namespace capture
