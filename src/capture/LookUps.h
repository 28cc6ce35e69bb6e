// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two web look-ups every contact window offers, opened in the user's browser. Their
// addresses are settings (section Settings of the program's settings), so a user can point
// them at another site; an empty or missing value means the default.
#include <QString>

class Platform;
class QSettings;

namespace capture {

enum class LookUp { PeopleFinder, ZipFinder };

struct LookUpSetting {
  LookUp which;
  const char* key;            // under the settings group "Settings"
  const char* defaultAddress;
};

inline constexpr LookUpSetting kLookUpSettings[] = {
    {LookUp::PeopleFinder, "Settings/PeopleFinderAddress", "https://www.whitepages.com/"},
    {LookUp::ZipFinder, "Settings/ZipFinderAddress", "https://tools.usps.com/zip-code-lookup.htm?byaddress"},
};

// The address the look-up opens, read from `settings`.
QString lookUpAddress(LookUp which, const QSettings& settings);

// Opens the look-up's page (the program's own settings). When no browser takes it, the
// window's status line says so and the address is put on the clipboard.
void openLookUp(LookUp which, Platform& platform);

}  // namespace capture
