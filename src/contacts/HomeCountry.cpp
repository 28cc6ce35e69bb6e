// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/HomeCountry.h"

#include "contacts/Countries.h"
#include "core/Settings.h"

#include <QLocale>

namespace postal {

QString homeCountry(const Settings& settings) {
  // A value edited by hand into something the table lacks reads as no choice.
  if (const PostalFormat* chosen = countryByCode(settings.get(setting::kHomeCountry))) return QString::fromLatin1(chosen->code);
  return defaultHomeCountry(QLocale::system());
}

QString savedHomeCountry() { return homeCountry(Settings()); }

}  // namespace postal
