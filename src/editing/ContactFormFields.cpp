/*
 * Converts the sixteen window field texts to and from the record's field set, and trims each one.
 * Slot i of the text array pairs with the i-th entry of the record's field table, which holds a
 * pointer to the matching member.
 */
#include "editing/ContactFormFields.h"

#include "core/Text.h"
#include "contacts/ContactRecord.h"

FieldTexts trimmedFields(const FieldTexts& fields) {
  FieldTexts out;
  // text::trim strips only spaces, so a tab or line break at either end stays in the value.
  for (int i = 0; i < kContactFieldCount; ++i) out[i] = text::trim(fields[i]);
  return out;
}

// The record's field table runs in the same order as the window's fields.
static_assert(kContactFields.size() == kContactFieldCount);

ContactFields toContactFields(const FieldTexts& texts) {
  ContactFields f;
  for (int i = 0; i < kContactFieldCount; ++i) f.*kContactFields[i].field = texts[i];
  return f;
}

FieldTexts toFieldTexts(const ContactFields& fields) {
  FieldTexts texts;
  for (int i = 0; i < kContactFieldCount; ++i) texts[i] = fields.*kContactFields[i].field;
  return texts;
}
