// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One country's address block as its post lays it out: a row of the generated table
// (contacts/PostalFormatTable.h, made by tools/postal-formats from public address metadata).
//
// A format is lines separated by "%n"; in a line "%N" is the name, "%O" the organisation,
// "%A" the street lines, "%C" the town, "%S" the region, "%Z" the postcode, "%D" and "%X"
// parts a contact has no field for; any other text is printed as it stands ("CH-%Z %C").
namespace postal {

struct PostalFormat {
  const char* code;         // ISO 3166 two letters ("DE")
  const char* code3;        // three letters ("DEU"); empty where ISO has none
  const char* name;         // in English, as a person reads it ("Germany")
  const char* otherNames;   // more English names, "~" between them ("Korea, Republic of")
  const char* postalName;   // the country line of mail from abroad, in capitals ("GERMANY")
  const char* format;       // the block in the country's own order and script
  const char* latinFormat;  // the block written in Latin letters, where its order differs; else ""
  const char* upper;        // the parts printed in capitals, as format letters ("CZ": town, postcode)
  const char* required;     // the parts the post requires ("ACSZ")
};

}  // namespace postal
