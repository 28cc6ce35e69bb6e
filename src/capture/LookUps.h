// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two web look-ups every contact window offers, opened in the user's browser. Their
// addresses are settings, so a user can point them at another site; an empty or missing
// value means the default.
#include "core/Settings.h"

#include <QString>

class Platform;

namespace capture {

enum class LookUp { PeopleFinder, ZipFinder };

struct LookUpSetting {
  LookUp which;
  SettingKey<QString> address;  // its fallback is the default address
};

inline constexpr LookUpSetting kLookUpSettings[] = {
    {LookUp::PeopleFinder, setting::kPeopleFinderAddress},
    {LookUp::ZipFinder, setting::kZipFinderAddress},
};

// The address the look-up opens, read from `settings`.
QString lookUpAddress(LookUp which, const Settings& settings);

// Opens the look-up's page (the program's own settings). When no browser takes it, the
// window's status line says so and the address is put on the clipboard.
void openLookUp(LookUp which, Platform& platform);

}  // namespace capture
