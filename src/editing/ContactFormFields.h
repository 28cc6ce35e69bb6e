#pragma once
// The sixteen entry fields both contact windows share, in screen and tab order, with the
// record width each one must fit.
#include <QString>
#include <array>

struct ContactFields;

enum class ContactWindowKind { AddContact, ContactInformation };

enum ContactField : int {
  FName, MiddleInit, LName, FStreet, SStreet, City, State, Zip, Country,
  HPhone, CPhone, WPhone, Email, Birthdate, Category, Notes
};
inline constexpr int kContactFieldCount = 16;

// The texts of the sixteen fields, indexed by ContactField.
using FieldTexts = std::array<QString, kContactFieldCount>;

struct ContactFieldInfo {
  const char* control;  // the text box's object name
  const char* label;    // the caption beside it
  int limit;            // most characters the check lets through
};

inline constexpr ContactFieldInfo kContactFieldInfo[kContactFieldCount] = {
    {"txtACFName", "First Name:", 11},
    {"txtACMiddleInit", "Middle Initial:", 1},
    {"txtACLName", "Last Name:", 16},
    {"txtACFStreet", "Street Address:", 30},
    {"txtACSStreet", "Additional Street Info/Apt:", 15},
    {"txtACCity", "City:", 16},
    {"txtACState", "State:", 2},
    {"txtACZip", "Zip Code:", 10},
    {"txtACCountry", "Country:", 19},
    {"txtACHPhone", "Home Phone:", 15},
    {"txtACCPhone", "Cell Phone:", 15},
    {"txtACWPhone", "Work Phone:", 13},
    {"txtACEmail", "Email Address:", 50},
    {"txtACBirthdate", "Birthdate (MM/DD/YYYY):", 10},
    {"txtACCategory", "Category:", 80},
    {"txtACNotes", "Notes:", 80},
};

// Every field with leading and trailing spaces removed.
FieldTexts trimmedFields(const FieldTexts& fields);

// The same sixteen texts as the contact record's field set, and back.
ContactFields toContactFields(const FieldTexts& texts);
FieldTexts toFieldTexts(const ContactFields& fields);
