#include "editing/ContactFormFields.h"

#include "app/Text.h"

FieldTexts trimmedFields(const FieldTexts& fields) {
  FieldTexts out;
  for (int i = 0; i < kContactFieldCount; ++i) out[i] = text::trim(fields[i]);
  return out;
}
