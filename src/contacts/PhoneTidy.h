// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a phone number is tidied before it is stored, typed or imported: "(" dropped, ")"
// turned into "-", spaces and "+" dropped, so "(905) 555-1234" becomes "905-555-1234".
#include <QString>

inline QString tidiedPhone(QString phone) {
  phone.remove(u'(');
  phone.replace(u')', u'-');
  phone.remove(u' ');
  phone.remove(u'+');
  return phone;
}
