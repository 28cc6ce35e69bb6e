#pragma once
// State, territory and province names and their two-letter postal codes: the table of the
// state sheet (US states, DC, territories, military mail) and Canada's provinces and
// territories. Imports and typed addresses turn a written-out name into its code.
#include <QString>
#include <QStringView>
#include <array>
#include <string_view>

struct StateCode {
  std::string_view name;
  std::string_view code;
};

inline constexpr std::array<StateCode, 75> kStateCodes = {{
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
    // Territories and freely associated states
    {"American Samoa", "AS"}, {"Federated States of Micronesia", "FM"}, {"Guam", "GU"},
    {"Marshall Islands", "MH"}, {"Northern Mariana Islands", "MP"}, {"Palau", "PW"}, {"Puerto Rico", "PR"},
    {"U.S. Virgin Islands", "VI"},
    // Military mail
    {"Armed Forces Americas", "AA"}, {"Armed Forces Europe", "AE"}, {"Armed Forces Pacific", "AP"},
    // Canada
    {"Alberta", "AB"}, {"British Columbia", "BC"}, {"Manitoba", "MB"}, {"New Brunswick", "NB"},
    {"Newfoundland and Labrador", "NL"}, {"Northwest Territories", "NT"}, {"Nova Scotia", "NS"},
    {"Nunavut", "NU"}, {"Ontario", "ON"}, {"Prince Edward Island", "PE"}, {"Quebec", "QC"},
    {"Saskatchewan", "SK"}, {"Yukon", "YT"},
}};

namespace detail {
constexpr bool everyCodeTwoCapitals() {
  for (const StateCode& s : kStateCodes)
    if (s.code.size() != 2 || s.code[0] < 'A' || s.code[0] > 'Z' || s.code[1] < 'A' || s.code[1] > 'Z') return false;
  return true;
}
}  // namespace detail
static_assert(detail::everyCodeTwoCapitals(), "a state code is two capital letters");

// The code of a name (letter case and the blanks around it ignored), else an empty string.
inline QString stateCodeForName(QStringView name) {
  const QStringView n = name.trimmed();
  for (const StateCode& s : kStateCodes)
    if (n.compare(QLatin1StringView(s.name.data(), qsizetype(s.name.size())), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(s.code.data(), qsizetype(s.code.size()));
  return {};
}
