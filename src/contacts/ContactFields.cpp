// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/ContactFields.h"

#include "core/Text.h"

ContactFields trimmedFields(const ContactFields& fields) {
  ContactFields out;
  // Each of the kContactFieldCount fields is trimmed at its own index, so the copy keeps the
  // ContactField order.
  for (int i = 0; i < kContactFieldCount; ++i) out[i] = text::trim(fields[i]);
  return out;
}
