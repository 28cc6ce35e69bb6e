// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a phone number is tidied before it is stored, typed or imported: "(" dropped, ")"
// turned into "-", spaces and "+" dropped, so "(905) 555-1234" becomes "905-555-1234" and
// "+1 (555) 555-1234" becomes "1555-555-1234". An international number outside North
// America keeps its leading "+" (without it, "442079460958" is another number to dial), and
// loses the "(0)" its country dials only from inside: "+44 (0)20 7946 0958" is "+442079460958".
#include <QString>

inline QString tidiedPhone(QString phone) {
  // The country code's first digit: after the "+", past blanks and an opening parenthesis.
  qsizetype plus = 0;
  while (plus < phone.size() && phone[plus].isSpace()) ++plus;
  qsizetype digit = plus + 1;
  while (digit < phone.size() && (phone[digit] == u' ' || phone[digit] == u'(')) ++digit;
  const bool international = plus < phone.size() && phone[plus] == u'+' && digit < phone.size() &&
                             phone[digit].isDigit() && phone[digit] != u'1';
  if (international) phone.remove(QLatin1String("(0)"));
  phone.remove(u'(');
  phone.replace(u')', u'-');
  phone.remove(u' ');
  phone.remove(u'+');
  if (international) phone.prepend(u'+');
  return phone;
}
