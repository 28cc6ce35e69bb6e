#pragma once
// The sixteen entry fields of a contact window, found by their names on the form: read and
// filled as one FieldTexts, enabled together, and with Enter moving on as Tab does.
#include "editing/ContactFormFields.h"
#include "editing/FieldChecks.h"

#include <QObject>

class Platform;
class QLineEdit;
class QWidget;

class ContactFieldWidgets : public QObject {
 public:
  explicit ContactFieldWidgets(QWidget* form);

  QLineEdit* at(int field) const { return edits_[field]; }
  FieldTexts texts() const;
  // Changes only the boxes whose text differs, so an unchanged box keeps its cursor; a
  // changed box shows its text from the start.
  void setTexts(const FieldTexts& texts);
  void clear();
  void setEnabled(bool enabled);

  // Shows a failed check as its message box and puts the cursor in the field it names.
  void showFailure(Platform& platform, const FieldFailure& failure);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLineEdit*, kContactFieldCount> edits_{};
};
