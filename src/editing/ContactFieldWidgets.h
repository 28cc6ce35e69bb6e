// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen entry fields of a contact window: the shared field form set into the window's
// "fieldsForm" place, read and filled as one ContactFields, enabled together, and with Enter
// moving on as Tab does.
#include "contacts/ContactFields.h"
#include "editing/FieldChecks.h"

#include <QObject>

#include <memory>

class Platform;
class QLineEdit;
class QPushButton;
class QWidget;
namespace Ui { class ContactFieldsForm; }

class ContactFieldWidgets : public QObject {
 public:
  // Each box takes at most its field's width; typing or pasting more beeps (the paste is cut).
  ContactFieldWidgets(QWidget* window, Platform& platform);
  ~ContactFieldWidgets() override;

  // The "?" beside the state field.
  QPushButton* stateButton() const;
  // Tab walks: before (if any), the sixteen fields, then each of `after`, then "?".
  void chainTabOrder(QWidget* before, std::initializer_list<QWidget*> after);

  QLineEdit* at(int field) const { return edits_[field]; }
  // The birthdate as "MM/DD/YYYY" when it is typed in the locale's form (shown::birthdateTyped).
  ContactFields texts() const;
  // Changes only the boxes whose text differs, so an unchanged box keeps its cursor; a
  // changed box shows its text from the start. The birthdate is shown in the locale's form.
  void setTexts(const ContactFields& texts);
  void clear();
  void setEnabled(bool enabled);

  // Shows a failed check as its message box and puts the cursor in the field it names.
  void showFailure(Platform& platform, const FieldFailure& failure);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The caption names the form a birthdate is typed in; outside the program's own form, the
  // box takes only that form's digits and separators.
  void showBirthdateForm();

  std::unique_ptr<Ui::ContactFieldsForm> ui_;
  std::array<QLineEdit*, kContactFieldCount> edits_{};
};
