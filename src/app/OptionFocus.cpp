// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptionFocus.h"

#include <QFocusEvent>
#include <QRadioButton>
#include <QWidget>

namespace {

class ChosenOptionFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every event other than focus-in passes through untouched.
    if (event->type() != QEvent::FocusIn) return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    auto* option = qobject_cast<QRadioButton*>(watched);
    // Nothing changes when this option is already chosen, or when the focus came from a click or
    // arrow key rather than Tab or Shift+Tab.
    if (!option || option->isChecked() || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
      return false;
    // The group is the options sharing the button's parent, as their exclusivity does.
    for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
      if (other != option && other->isChecked() && other->isEnabled() && other->isVisible()) {
        // The chosen sibling gets the focus with the same Tab reason; returning true swallows the
        // event, so the unchosen option never shows it.
        other->setFocus(reason);
        return true;
      }
    // No enabled, visible, chosen sibling: the focus stays where Tab put it.
    return false;
  }
};

}  // namespace

void tabLandsOnChosenOption(QWidget* window) {
  // One filter, owned by the window and deleted with it, serves every option button found under
  // the window at this call.
  auto* filter = new ChosenOptionFocus(window);
  for (QRadioButton* option : window->findChildren<QRadioButton*>()) option->installEventFilter(filter);
}
