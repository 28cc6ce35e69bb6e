// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The country letters are sent from: chosen in the Settings window, else the territory of
// the user's locale (the United States when it names none).
#include <QString>

class Settings;

namespace postal {

// Two letters of the postal table.
QString homeCountry(const Settings& settings);
// From the user's settings store.
QString savedHomeCountry();

}  // namespace postal
