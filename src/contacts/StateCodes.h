// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-letter postal codes of the US states, DC, the territories, military mail (as the
// state abbreviations sheet lists them) and of the Canadian provinces and territories, with
// the names people type instead of them.
#include <QString>
#include <QStringView>

#include <string_view>

struct StateCode {
  std::string_view name;
  std::string_view code;
};

inline constexpr StateCode kStateCodes[] = {
    {"Alabama", "AL"}, {"Alaska", "AK"}, {"Arizona", "AZ"}, {"Arkansas", "AR"}, {"California", "CA"},
    {"Colorado", "CO"}, {"Connecticut", "CT"}, {"Delaware", "DE"}, {"District of Columbia", "DC"},
    {"Florida", "FL"}, {"Georgia", "GA"}, {"Hawaii", "HI"}, {"Idaho", "ID"}, {"Illinois", "IL"},
    {"Indiana", "IN"}, {"Iowa", "IA"}, {"Kansas", "KS"}, {"Kentucky", "KY"}, {"Louisiana", "LA"},
    {"Maine", "ME"}, {"Maryland", "MD"}, {"Massachusetts", "MA"}, {"Michigan", "MI"}, {"Minnesota", "MN"},
    {"Mississippi", "MS"}, {"Missouri", "MO"}, {"Montana", "MT"}, {"Nebraska", "NE"}, {"Nevada", "NV"},
    {"New Hampshire", "NH"}, {"New Jersey", "NJ"}, {"New Mexico", "NM"}, {"New York", "NY"},
    {"North Carolina", "NC"}, {"North Dakota", "ND"}, {"Ohio", "OH"}, {"Oklahoma", "OK"}, {"Oregon", "OR"},
    {"Pennsylvania", "PA"}, {"Rhode Island", "RI"}, {"South Carolina", "SC"}, {"South Dakota", "SD"},
    {"Tennessee", "TN"}, {"Texas", "TX"}, {"Utah", "UT"}, {"Vermont", "VT"}, {"Virginia", "VA"},
    {"Washington", "WA"}, {"West Virginia", "WV"}, {"Wisconsin", "WI"}, {"Wyoming", "WY"},
    // Territories and freely associated states.
    {"American Samoa", "AS"}, {"Federated States of Micronesia", "FM"}, {"Guam", "GU"},
    {"Marshall Islands", "MH"}, {"Northern Mariana Islands", "MP"}, {"Palau", "PW"}, {"Puerto Rico", "PR"},
    {"U.S. Virgin Islands", "VI"}, {"Virgin Islands", "VI"},
    // Military mail.
    {"Armed Forces Americas", "AA"}, {"Armed Forces Europe", "AE"}, {"Armed Forces Pacific", "AP"},
    // Canada.
    {"Alberta", "AB"}, {"British Columbia", "BC"}, {"Manitoba", "MB"}, {"New Brunswick", "NB"},
    {"Newfoundland and Labrador", "NL"}, {"Newfoundland", "NL"}, {"Northwest Territories", "NT"},
    {"Nova Scotia", "NS"}, {"Nunavut", "NU"}, {"Ontario", "ON"}, {"Prince Edward Island", "PE"},
    {"Quebec", "QC"}, {"Saskatchewan", "SK"}, {"Yukon", "YT"},
};

namespace detail {
constexpr bool stateCodesAreTwoCapitals() {
  for (const StateCode& s : kStateCodes)
    if (s.code.size() != 2 || s.code[0] < 'A' || s.code[0] > 'Z' || s.code[1] < 'A' || s.code[1] > 'Z') return false;
  return true;
}
}  // namespace detail
static_assert(detail::stateCodesAreTwoCapitals(), "every code is two capital letters");

// The code of a state, territory or province typed in full, in any letter case and with
// single blanks ("new york" gives NY); empty when the name is unknown.
QString stateCodeForName(QStringView name);

// Whether two letters, in any case, are one of the codes above.
bool isStateCode(QStringView code);
