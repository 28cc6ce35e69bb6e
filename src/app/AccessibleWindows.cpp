// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessibleWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGridLayout>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>

#include <array>

namespace {

// Controls that no caption on screen names: the words a reader says for each, and where the
// caption alone leaves the user guessing, what the control is for. An empty name keeps the
// one the label gives.
struct ControlWords {
  const char* control;  // object name
  const char* name;
  const char* description;
};

constexpr std::array<ControlWords, 17> kControlWords = {{
    {"cboLMEnvelope", QT_TRANSLATE_NOOP("Accessible", "Envelope size"), QT_TRANSLATE_NOOP("Accessible", "The envelope Print prints on")},
    {"txtLMSheetFilter", "", QT_TRANSLATE_NOOP("Accessible", "Lists only the sheets whose name or description holds the typed text")},
    {"txtLMLeftPad", "", QT_TRANSLATE_NOOP("Accessible", "The print column every line starts at")},
    {"txtLMToppad", "", QT_TRANSLATE_NOOP("Accessible", "Blank lines printed before the first line")},
    {"txtFileNam", QT_TRANSLATE_NOOP("Accessible", "Contacts file path"), ""},
    {"txtFileTitle", QT_TRANSLATE_NOOP("Accessible", "Contacts file title"), ""},
    {"cboFindContact", QT_TRANSLATE_NOOP("Accessible", "Select Contact"), QT_TRANSLATE_NOOP("Accessible", "The contact to show; Alt+Down opens the list")},
    {"cmdFirst", QT_TRANSLATE_NOOP("Accessible", "First contact"), ""},
    {"cmdPrevious", QT_TRANSLATE_NOOP("Accessible", "Previous contact"), ""},
    {"cmdNext", QT_TRANSLATE_NOOP("Accessible", "Next contact"), ""},
    {"cmdLast", QT_TRANSLATE_NOOP("Accessible", "Last contact"), ""},
    {"cmdStateAbb", QT_TRANSLATE_NOOP("Accessible", "State abbreviations"), ""},
    {"txtViewAllHeader", QT_TRANSLATE_NOOP("Accessible", "Column headings"), QT_TRANSLATE_NOOP("Accessible", "Name, City, State, Zip, Home phone, Cell phone, Email address")},
    {"lstAllContacts", QT_TRANSLATE_NOOP("Accessible", "Contacts"),
     QT_TRANSLATE_NOOP("Accessible", "One contact a row, read with its columns; Enter or a double-click shows the contact")},
    {"txtImpFilename", QT_TRANSLATE_NOOP("Accessible", "File to import"), ""},
    {"txtImpReport", QT_TRANSLATE_NOOP("Accessible", "Import report"), QT_TRANSLATE_NOOP("Accessible", "What the import read, added and left out, one line each")},
    {"lstBirthdays", QT_TRANSLATE_NOOP("Accessible", "Coming birthdays"), QT_TRANSLATE_NOOP("Accessible", "One birthday a row: reminder, date and days ahead")},
}};

const ControlWords* wordsFor(const QWidget* control) {
  const QString name = control->objectName();
  if (name.isEmpty()) return nullptr;
  for (const ControlWords& w : kControlWords)
    if (name == QLatin1String(w.control)) return &w;
  return nullptr;
}

QLabel* captionIn(const QLayoutItem* item) {
  auto* label = item && item->widget() ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label && !label->buddy() && isSpeakable(label->text()) ? label : nullptr;
}

// The layout directly holding `target` (a widget or a nested layout), searched from `root`.
QLayout* holderOf(QLayout* root, const QObject* target, int* index) {
  if (!root) return nullptr;
  for (int i = 0; i < root->count(); ++i) {
    QLayoutItem* item = root->itemAt(i);
    if (item->widget() == target || item->layout() == target) {
      *index = i;
      return root;
    }
    if (QLayout* found = holderOf(item->layout(), target, index)) return found;
  }
  return nullptr;
}

// A control's caption stands before it in its row: to its left in a grid or a row of
// controls, or as a form's label. A control first in a nested row takes the caption before
// that row. Another control on the way means the caption, if any, is that control's. A label
// above a control is not taken: it is as often a heading or a message as a caption.
QLabel* labelBefore(const QWidget* control) {
  const QWidget* parent = control->parentWidget();
  if (!parent) return nullptr;
  const QObject* target = control;
  int index = -1;
  for (QLayout* holder = holderOf(parent->layout(), target, &index); holder;
       target = holder, holder = holderOf(parent->layout(), target, &index)) {
    if (auto* form = qobject_cast<QFormLayout*>(holder)) {
      int row = -1;
      QFormLayout::ItemRole role;
      form->getItemPosition(index, &row, &role);
      return role == QFormLayout::FieldRole ? captionIn(form->itemAt(row, QFormLayout::LabelRole)) : nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
      int row, column, rowSpan, columnSpan;
      grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
      for (int c = column - 1; c >= 0; --c)
        if (QLayoutItem* item = grid->itemAtPosition(row, c)) return captionIn(item);
      return nullptr;
    }
    auto* box = qobject_cast<QBoxLayout*>(holder);
    if (!box || (box->direction() != QBoxLayout::LeftToRight && box->direction() != QBoxLayout::RightToLeft))
      return nullptr;
    for (int i = index - 1; i >= 0; --i)
      if (!box->itemAt(i)->spacerItem()) return captionIn(box->itemAt(i));
    // First in its row: the caption, if any, stands before the row.
  }
  return nullptr;
}

QLabel* buddyLabel(const QWidget* control) {
  if (!control->parentWidget()) return nullptr;
  // Qt looks for a buddy among the control's siblings only, so that is where one counts.
  for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (label->buddy() == control) return label;
  return nullptr;
}

QString hintOf(const QWidget* control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->placeholderText();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->placeholderText();
  if (auto* text = qobject_cast<const QPlainTextEdit*>(control)) return text->placeholderText();
  return {};
}

// Text the user can only read: let the arrow keys move through it, so it can be read
// line by line and selected without a mouse.
void readableByKeyboard(QWidget* control) {
  if (auto* text = qobject_cast<QPlainTextEdit*>(control); text && text->isReadOnly())
    text->setTextInteractionFlags(text->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  if (auto* text = qobject_cast<QTextEdit*>(control); text && text->isReadOnly())
    text->setTextInteractionFlags(text->textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

void nameControl(QWidget* control) {
  // A button or a label says its own caption.
  if (qobject_cast<QLabel*>(control)) return;
  if (auto* button = qobject_cast<QAbstractButton*>(control); button && isSpeakable(spokenLabel(button->text()))) return;
  QLabel* caption = buddyLabel(control);
  if (!caption && (caption = labelBefore(control))) caption->setBuddy(control);
  // A name given by hand stays; Qt's own guess (a text box in a frame takes the frame's
  // title) gives way to a better one.
  if (!isSpeakable(control->accessibleName())) {
    const QString name = inferredAccessibleName(control);
    if (!name.isEmpty()) control->setAccessibleName(name);
  }
  // A list box is read as its chosen item, and what it is from the label tied to it: one with
  // no label on screen gets one only a reader sees. Its open list is read under its name.
  auto* box = qobject_cast<QComboBox*>(control);
  if (!box || !isSpeakable(box->accessibleName())) return;
  if (!caption) {
    auto* hidden = new QLabel(box->accessibleName(), box->parentWidget());
    hidden->setObjectName(box->objectName() + "Caption");
    hidden->hide();
    hidden->setBuddy(box);
  }
  box->view()->setAccessibleName(box->accessibleName());
  if (box->lineEdit()) box->lineEdit()->setAccessibleName(box->accessibleName());
}

// Qt's print preview leaves its zoom box, its page box and the pages themselves nameless, and
// the pages, which take the focus first, show no sign of having it.
void mendPrintPreview(QPrintPreviewDialog* preview) {
  const auto nameIfNone = [](QWidget* w, const char* name) {
    if (w->accessibleName().isEmpty()) w->setAccessibleName(QCoreApplication::translate("Accessible", name));
  };
  for (QComboBox* zoom : preview->findChildren<QComboBox*>()) nameIfNone(zoom, QT_TRANSLATE_NOOP("Accessible", "Zoom"));
  for (QLineEdit* page : preview->findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(page->parentWidget())) nameIfNone(page, QT_TRANSLATE_NOOP("Accessible", "Page number"));
  for (QPrintPreviewWidget* pages : preview->findChildren<QPrintPreviewWidget*>()) {
    nameIfNone(pages, QT_TRANSLATE_NOOP("Accessible", "Pages"));
    for (QWidget* part : pages->findChildren<QWidget*>())
      if (part->focusPolicy() != Qt::NoFocus) nameIfNone(part, QT_TRANSLATE_NOOP("Accessible", "Pages"));
    auto* view = pages->findChild<QGraphicsView*>();
    if (!view) continue;
    pages->setFocusProxy(view);
    view->setStyleSheet(QStringLiteral("QGraphicsView:focus { border: 2px solid palette(highlight); }"));
  }
}

class ShownWindows : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) makeAccessible(widget);
    }
    return false;
  }
};

}  // namespace

QString spokenLabel(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // "&&" is one "&", "&x" is "x"
    out += caption[i];
  }
  static const QRegularExpression trailing(QStringLiteral("[\\s:\\->]+$"));
  return out.remove(trailing).simplified();
}

bool isSpeakable(const QString& name) {
  for (const QChar c : name)
    if (c.isLetterOrNumber()) return true;
  return false;
}

QString inferredAccessibleName(const QWidget* control) {
  if (const ControlWords* words = wordsFor(control); words && *words->name) return QCoreApplication::translate("Accessible", words->name);
  for (const QLabel* caption : {buddyLabel(control), labelBefore(control)})
    if (caption) return spokenLabel(caption->text());
  for (const QString& name : {control->toolTip(), hintOf(control)})
    if (isSpeakable(name)) return name;
  return {};
}

void makeAccessible(QWidget* window) {
  if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window)) mendPrintPreview(preview);
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (w->window() != window) continue;  // a window it owns is named when it shows
    if (const ControlWords* words = wordsFor(w); words && *words->description && w->accessibleDescription().isEmpty())
      w->setAccessibleDescription(QCoreApplication::translate("Accessible", words->description));
    if (w->focusPolicy() == Qt::NoFocus) continue;
    readableByKeyboard(w);
    nameControl(w);
  }
  // Qt's styles mark the focus only once the keyboard has moved it in the window; a window
  // that opens with the focus in a list box would show no focus at all.
  window->setAttribute(Qt::WA_KeyboardFocusChange);
}

void makeEveryWindowAccessible(QObject* owner) { qApp->installEventFilter(new ShownWindows(owner)); }
