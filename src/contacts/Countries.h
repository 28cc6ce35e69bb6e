// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The countries of the postal table: found by code, and recognised from what a person wrote in
// a Country field, in English or in the country's own language ("Deutschland", "España",
// "United Kingdom", "UK", "U.S.A."), or as a two- or three-letter code, in any case.
#include "contacts/PostalFormat.h"

#include <QString>
#include <span>

class QLocale;

namespace postal {

inline constexpr const char* kUnitedStates = "US";

// Every country of the table, in the order of their codes.
std::span<const PostalFormat> allCountries();

// The row of a two-letter code (any case), or null.
const PostalFormat* countryByCode(const QString& code);

// The country a written name or code stands for, or null when none does. Case, accents,
// full stops and a leading "the" do not matter.
const PostalFormat* recogniseCountry(const QString& written);

// The home country a user has before choosing one: the territory of the locale, the United
// States when it names none (C, POSIX) or one the table lacks.
QString defaultHomeCountry(const QLocale& locale);

}  // namespace postal
