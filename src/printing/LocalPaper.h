// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper a user's stationery comes in, from the territory of the locale, and the label
// sheet a first start offers on it. Only the territory counts: the C library's own paper
// setting says A4 for the C locale, where this program has always meant Letter.
#include "printing/PrintSurface.h"

#include <QLocale>

struct LocalPaper {
  int paperSize;           // paper::Letter or paper::A4
  const char* labelSheet;  // a built-in sheet on that paper
};

inline constexpr LocalPaper kLetterPaper{paper::Letter, "5160"};
inline constexpr LocalPaper kA4Paper{paper::A4, "L7160"};

// The territories whose stationery is Letter; every other territory uses A4, and no territory
// at all (C, POSIX) keeps Letter.
inline constexpr QLocale::Territory kLetterTerritories[] = {
    QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,     QLocale::Belize,     QLocale::Chile,
    QLocale::Colombia,     QLocale::CostaRica, QLocale::ElSalvador, QLocale::Guatemala,  QLocale::Nicaragua,
    QLocale::Panama,       QLocale::Philippines, QLocale::PuertoRico, QLocale::Venezuela, QLocale::AnyTerritory,
};

const LocalPaper& localPaper(QLocale::Territory territory);
// For QLocale()'s territory (LC_ALL, LC_MESSAGES, LANG; QLocale::setDefault in tests).
const LocalPaper& localPaper();
