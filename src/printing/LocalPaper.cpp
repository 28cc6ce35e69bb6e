// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/LocalPaper.h"

#include <algorithm>
#include <iterator>

const LocalPaper& localPaper(QLocale::Territory territory) {
  // A linear search of the short list: any territory not named in it, including ones added to Qt
  // later, gets A4.
  const bool letter = std::find(std::begin(kLetterTerritories), std::end(kLetterTerritories), territory) !=
                      std::end(kLetterTerritories);
  return letter ? kLetterPaper : kA4Paper;
}

// QLocale() is the default locale, so a QLocale::setDefault made earlier changes the answer.
const LocalPaper& localPaper() { return localPaper(QLocale().territory()); }
