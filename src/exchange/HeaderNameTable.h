// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column names a CSV file may give each field, as data: the English captions of Outlook
// and Outlook.com, Google Contacts, Thunderbird, Yahoo and Windows Mail, then the captions
// Outlook and Thunderbird write in German, French, Spanish, Italian, Dutch and Portuguese,
// then names that are no exporter's but that spreadsheets and business programs use. A name
// is compared ignoring case and surrounding blanks. Within a field, a name listed earlier is
// read first when a line has several of its columns filled. A new name is a new row.
#include "contacts/ContactFields.h"

namespace importing {

// What a column holds: one of the sixteen fields, or a value a field is made from.
enum HeaderRole : int {
  // Role numbers begin at kContactFieldCount, so a HeaderRole never shares a number with a field
  // and both fit the one int in HeaderName::role; everyFieldHasAName below walks the ints from 0
  // up to kHeaderRoleCount as one range.
  FullName = kContactFieldCount,  // split at its last space when a line has no first or last name
  // Besides the English "Company" and "Organization" rows, every language section from German to
  // Portuguese gives it a caption, German both "Firma" and "Organisation".
  Organisation,                   // the last name of a contact that has no name
  // Each of the seven language sections gives all three of these a caption; the German
  // "Geburtstag" is listed here as BirthDay and also as a Birthdate caption with dayFirst, so one
  // caption text can stand in two rows of different roles.
  BirthYear, BirthMonth, BirthDay,  // the birthdate in three columns (Thunderbird)
  // The Dutch rows name neither of these and the German rows only a prefix ("Anrede"); the English
  // "Title" is a prefix row, not a row of any other role.
  NamePrefix, NameSuffix,  // "Dr.", "Jr."; a prefix column counts only beside a suffix column
  // These six have captions in every section from English to Portuguese; "Work Address" feeds
  // WorkStreet while "Home Address" and a bare "Address" feed FStreet, and a bare "Work" is a
  // phone caption (WPhone), not an address one.
  WorkStreet, WorkStreet2, WorkCity, WorkRegion, WorkPostcode, WorkCountry,  // the second address
  // One past the last role and the bound of the compile-time check below, so a role added between
  // WorkCountry and this one is checked for a caption with no further change.
  kHeaderRoleCount
};

// One table row: a caption and the field or role it fills. Neither captions nor roles are unique
// across rows: "Nome" is an FName row in both the Italian and the Portuguese sections, "Note" a
// Notes row in English and Italian, and "Geburtstag" both a Birthdate and a BirthDay row, so a
// lookup by caption can meet several rows.
struct HeaderName {
  // An int rather than either enum, so one member holds a contact field and an extra role alike;
  // the numbering above keeps their values apart.
  int role;  // a ContactField or a HeaderRole
  // Captions such as "Straße privat" or "Téléphone (domicile)" hold non-ASCII letters, so these
  // bytes have to be decoded as UTF-8 before a case-blind comparison; decoded any other way, the
  // accented letters would not compare equal to the same text in a header.
  const char* name;  // UTF-8
  // Left false by default; in this table it is set only on Birthdate rows, and on every Birthdate
  // row outside the English section, from "Geburtstag" to "Data de nascimento", while the BirthDay
  // row "Geburtstag" leaves it false.
  bool dayFirst = false;  // a birthdate column whose dates put the day first (10/04/1980, 10.04.1980)
};

// clang-format off
inline constexpr HeaderName kHeaderNames[] = {
    // English: Outlook, Outlook.com, Google, Thunderbird, Yahoo, Windows Mail, vCard-like names.
    {FName, "First Name"}, {FName, "Given Name"}, {FName, "First"}, {FName, "FirstName"},
    {MiddleInit, "Middle Name"}, {MiddleInit, "Additional Name"}, {MiddleInit, "Middle"}, {MiddleInit, "MI"},
    {MiddleInit, "Middle Initial"},
    {LName, "Last Name"}, {LName, "Family Name"}, {LName, "Last"}, {LName, "Surname"}, {LName, "LastName"},
    {FStreet, "Home Street"}, {FStreet, "Home Address"}, {FStreet, "Street1"}, {FStreet, "Home Street Address"},
    {FStreet, "Street Address"}, {FStreet, "Street"}, {FStreet, "Address"},
    {SStreet, "Home Street 2"}, {SStreet, "Home Address 2"}, {SStreet, "Home Address2"}, {SStreet, "Street2"},
    {SStreet, "Street 2"},
    {City, "Home City"}, {City, "City"}, {City, "Home Town"},
    {State, "Home State"}, {State, "State"}, {State, "Home Region"}, {State, "Region"}, {State, "Home County"},
    {Zip, "Home Postal Code"}, {Zip, "Home ZIP"}, {Zip, "Home ZipCode"}, {Zip, "Home Zip Code"}, {Zip, "Zip"},
    {Zip, "Zip Code"}, {Zip, "Postal Code"}, {Zip, "Home Post Code"},
    {Country, "Home Country/Region"}, {Country, "Home Country"}, {Country, "Country"}, {Country, "Country/Region"},
    {HPhone, "Home Phone"}, {HPhone, "Home"}, {HPhone, "Phone"}, {HPhone, "Telephone"},
    {CPhone, "Mobile Phone"}, {CPhone, "Cell Phone"}, {CPhone, "Mobile"}, {CPhone, "Mobile Number"}, {CPhone, "Cell"},
    {WPhone, "Business Phone"}, {WPhone, "Work Phone"}, {WPhone, "Work"},
    {Email, "E-mail Address"}, {Email, "Email Address"}, {Email, "E-mail"}, {Email, "Email"},
    {Email, "Primary Email"}, {Email, "E-mail 1 - Value"},
    {Birthdate, "Birthday"}, {Birthdate, "Birthdate"}, {Birthdate, "Birth Date"}, {Birthdate, "Date of Birth"},
    {Category, "Categories"}, {Category, "Category"}, {Category, "Labels"}, {Category, "Group Membership"},
    {Notes, "Notes"}, {Notes, "Note"}, {Notes, "Comments"},
    {FullName, "Name"}, {FullName, "Display Name"}, {FullName, "Full Name"},
    {Organisation, "Company"}, {Organisation, "Organization"}, {Organisation, "Organization Name"},
    {Organisation, "Organization 1 - Name"},
    {BirthYear, "Birth Year"}, {BirthMonth, "Birth Month"}, {BirthDay, "Birth Day"},
    {NamePrefix, "Name Prefix"}, {NamePrefix, "Title"}, {NamePrefix, "Prefix"},
    {NameSuffix, "Name Suffix"}, {NameSuffix, "Suffix"},
    {WorkStreet, "Business Street"}, {WorkStreet, "Work Address"}, {WorkStreet2, "Business Street 2"},
    {WorkStreet2, "Work Address 2"}, {WorkCity, "Business City"}, {WorkCity, "Work City"},
    {WorkRegion, "Business State"}, {WorkRegion, "Work State"}, {WorkPostcode, "Business Postal Code"},
    {WorkPostcode, "Work ZipCode"}, {WorkPostcode, "Work ZIP"}, {WorkCountry, "Business Country/Region"},
    {WorkCountry, "Business Country"}, {WorkCountry, "Work Country"},

    // German: Outlook, then Thunderbird.
    {FName, "Vorname"}, {MiddleInit, "Weitere Vornamen"}, {LName, "Nachname"},
    {FStreet, "Straße privat"}, {SStreet, "Straße privat 2"}, {City, "Ort privat"},
    {State, "Bundesland/Kanton privat"}, {State, "Region privat"}, {Zip, "Postleitzahl privat"},
    {Country, "Land/Region privat"}, {Country, "Land privat"},
    {HPhone, "Telefon privat"}, {CPhone, "Mobiltelefon"}, {WPhone, "Telefon geschäftlich"},
    {Email, "E-Mail-Adresse"}, {Birthdate, "Geburtstag", true}, {Category, "Kategorien"}, {Notes, "Notizen"},
    {Organisation, "Firma"},
    {FullName, "Anzeigename"}, {Email, "Primäre E-Mail-Adresse"}, {HPhone, "Tel. privat"},
    {CPhone, "Mobil-Tel.-Nr."}, {WPhone, "Tel. dienstlich"}, {FStreet, "Privat: Adresse"},
    {SStreet, "Privat: Adresse 2"}, {City, "Privat: Ort"}, {State, "Privat: Bundesland"}, {Zip, "Privat: PLZ"},
    {Country, "Privat: Land"}, {BirthYear, "Geburtsjahr"}, {BirthMonth, "Geburtsmonat"}, {BirthDay, "Geburtstag"},
    {Organisation, "Organisation"},
    {NamePrefix, "Anrede"}, {WorkStreet, "Straße geschäftlich"}, {WorkStreet2, "Straße geschäftlich 2"},
    {WorkCity, "Ort geschäftlich"}, {WorkRegion, "Region geschäftlich"}, {WorkPostcode, "Postleitzahl geschäftlich"},
    {WorkCountry, "Land/Region geschäftlich"},
    {WorkStreet, "Dienstlich: Adresse"}, {WorkStreet2, "Dienstlich: Adresse 2"}, {WorkCity, "Dienstlich: Ort"},
    {WorkRegion, "Dienstlich: Bundesland"}, {WorkPostcode, "Dienstlich: PLZ"}, {WorkCountry, "Dienstlich: Land"},

    // French: Outlook, then Thunderbird.
    {FName, "Prénom"}, {MiddleInit, "Deuxième prénom"}, {LName, "Nom"},
    {FStreet, "Rue (domicile)"}, {SStreet, "Rue (domicile) 2"}, {City, "Ville (domicile)"},
    {State, "Dép/Région (domicile)"}, {Zip, "Code postal (domicile)"}, {Country, "Pays/Région (domicile)"},
    {HPhone, "Téléphone (domicile)"}, {CPhone, "Tél. mobile"}, {CPhone, "Téléphone mobile"},
    {WPhone, "Téléphone (bureau)"}, {Email, "Adresse de messagerie"}, {Birthdate, "Anniversaire", true},
    {Category, "Catégories"}, {Organisation, "Société"},
    {LName, "Nom de famille"}, {FullName, "Nom à afficher"}, {Email, "Adresse électronique principale"},
    {HPhone, "Tél. personnel"}, {CPhone, "Portable"}, {WPhone, "Tél. professionnel"},
    {FStreet, "Adresse privée"}, {SStreet, "Adresse privée 2"}, {City, "Ville"}, {State, "Région"},
    {Zip, "Code postal"}, {Country, "Pays"}, {BirthYear, "Année de naissance"}, {BirthMonth, "Mois de naissance"},
    {BirthDay, "Jour de naissance"},
    {NamePrefix, "Titre"}, {NameSuffix, "Suffixe"}, {WorkStreet, "Rue (bureau)"}, {WorkStreet2, "Rue (bureau) 2"},
    {WorkCity, "Ville (bureau)"}, {WorkRegion, "Dép/Région (bureau)"}, {WorkPostcode, "Code postal (bureau)"},
    {WorkCountry, "Pays/Région (bureau)"},

    // Spanish: Outlook, then Thunderbird.
    {FName, "Nombre"}, {MiddleInit, "Segundo nombre"}, {LName, "Apellidos"},
    {FStreet, "Calle del domicilio"}, {SStreet, "Calle del domicilio 2"}, {City, "Ciudad de residencia"},
    {State, "Estado o provincia de residencia"}, {State, "Provincia o estado de residencia"},
    {Zip, "Código postal de residencia"}, {Country, "País o región de residencia"},
    {HPhone, "Teléfono particular"}, {CPhone, "Móvil"}, {CPhone, "Teléfono móvil"},
    {WPhone, "Teléfono del trabajo"}, {Email, "Dirección de correo electrónico"}, {Birthdate, "Cumpleaños", true},
    {Category, "Categorías"}, {Notes, "Notas"}, {Organisation, "Organización"}, {Organisation, "Compañía"},
    {LName, "Apellido"}, {FullName, "Nombre para mostrar"}, {Email, "Correo electrónico primario"},
    {CPhone, "Número de móvil"}, {FStreet, "Dirección particular"}, {SStreet, "Dirección particular 2"},
    {City, "Ciudad"}, {State, "Provincia"}, {Zip, "Código postal"}, {Country, "País"},
    {BirthYear, "Año de nacimiento"}, {BirthMonth, "Mes de nacimiento"}, {BirthDay, "Día de nacimiento"},
    {NamePrefix, "Tratamiento"}, {NameSuffix, "Sufijo"}, {WorkStreet, "Calle del trabajo"},
    {WorkStreet2, "Calle del trabajo 2"}, {WorkCity, "Ciudad de trabajo"}, {WorkRegion, "Provincia o estado de trabajo"},
    {WorkPostcode, "Código postal de trabajo"}, {WorkCountry, "País o región de trabajo"},

    // Italian: Outlook, then Thunderbird.
    {FName, "Nome"}, {MiddleInit, "Secondo nome"}, {LName, "Cognome"},
    {FStreet, "Via (ab.)"}, {SStreet, "Via (ab.) 2"}, {City, "Città (ab.)"}, {State, "Provincia (ab.)"},
    {Zip, "CAP (ab.)"}, {Country, "Paese/area geografica (ab.)"}, {Country, "Paese (ab.)"},
    {HPhone, "Telefono (ab.)"}, {CPhone, "Cellulare"}, 
    {WPhone, "Telefono (uff.)"}, {Email, "Indirizzo posta elettronica"}, {Birthdate, "Compleanno", true},
    {Category, "Categorie"}, {Organisation, "Società"},
    {FullName, "Nome visualizzato"}, {Email, "Email principale"}, {HPhone, "Telefono casa"},
    {WPhone, "Telefono ufficio"}, {FStreet, "Indirizzo di casa"}, {SStreet, "Indirizzo di casa 2"},
    {City, "Città"}, {Zip, "CAP"}, {Country, "Paese"}, {Notes, "Note"}, {Organisation, "Organizzazione"},
    {BirthYear, "Anno di nascita"}, {BirthMonth, "Mese di nascita"}, {BirthDay, "Giorno di nascita"},
    {NamePrefix, "Titolo"}, {NameSuffix, "Suffisso"}, {WorkStreet, "Via (uff.)"}, {WorkStreet2, "Via (uff.) 2"},
    {WorkCity, "Città (uff.)"}, {WorkRegion, "Provincia (uff.)"}, {WorkPostcode, "CAP (uff.)"},
    {WorkCountry, "Paese/area geografica (uff.)"},

    // Dutch: Outlook, then Thunderbird.
    {FName, "Voornaam"}, {MiddleInit, "Middelste naam"}, {LName, "Achternaam"},
    {FStreet, "Huisadres, straat"}, {SStreet, "Huisadres, straat 2"}, {City, "Huisadres, plaats"},
    {State, "Huisadres, provincie"}, {Zip, "Huisadres, postcode"}, {Country, "Huisadres, land/regio"},
    {HPhone, "Telefoon thuis"}, {CPhone, "Mobiele telefoon"}, {WPhone, "Telefoon op werk"},
    {WPhone, "Telefoon werk"}, {Email, "E-mailadres"}, {Birthdate, "Verjaardag", true}, {Category, "Categorieën"},
    {Notes, "Notities"}, {Organisation, "Bedrijf"},
    {FullName, "Weergavenaam"}, {Email, "Primair e-mailadres"}, {CPhone, "Mobiel nummer"},
    {FStreet, "Thuisadres"}, {SStreet, "Thuisadres 2"}, {City, "Woonplaats"}, {State, "Provincie"},
    {Zip, "Postcode"}, {Country, "Land"}, {Notes, "Aantekeningen"}, {Organisation, "Organisatie"},
    {BirthYear, "Geboortejaar"}, {BirthMonth, "Geboortemaand"}, {BirthDay, "Geboortedag"},
    {WorkStreet, "Werkadres"}, {WorkStreet2, "Werkadres 2"}, {WorkCity, "Werkplaats"}, {WorkRegion, "Provincie werk"},
    {WorkPostcode, "Postcode werk"}, {WorkCountry, "Land werk"},

    // Portuguese: Outlook (Brazil, then Portugal), then Thunderbird.
    {FName, "Nome"}, {MiddleInit, "Segundo Nome"}, {LName, "Sobrenome"},
    {FStreet, "Rua residencial"}, {SStreet, "Rua residencial 2"}, {City, "Cidade residencial"},
    {State, "Estado residencial"}, {Zip, "CEP residencial"}, {Country, "País/Região residencial"},
    {HPhone, "Telefone residencial"}, {CPhone, "Telefone celular"}, {WPhone, "Telefone comercial"},
    {Email, "Endereço de email"}, {Email, "Endereço de e-mail"}, {Birthdate, "Aniversário", true},
    {Category, "Categorias"}, {Notes, "Anotações"}, {Organisation, "Empresa"},
    {FName, "Nome próprio"}, {FStreet, "Rua (residência)"}, {City, "Localidade (residência)"},
    {Zip, "Código postal (residência)"}, {Country, "País/Região (residência)"}, {CPhone, "Telemóvel"},
    {Email, "Endereço de correio eletrónico"}, {LName, "Apelido"},
    {FullName, "Nome a apresentar"}, {Email, "E-mail principal"}, {WPhone, "Telefone do trabalho"},
    {Zip, "Código postal"}, {City, "Cidade"}, {Country, "País"},
    {BirthYear, "Ano de nascimento"}, {BirthMonth, "Mês de nascimento"}, {BirthDay, "Dia de nascimento"},
    {NamePrefix, "Tratamento"}, {NameSuffix, "Sufixo"}, {WorkStreet, "Rua comercial"},
    {WorkStreet2, "Rua comercial 2"}, {WorkCity, "Cidade comercial"}, {WorkRegion, "Estado comercial"},
    {WorkPostcode, "CEP comercial"}, {WorkCountry, "País/Região comercial"},

    // No exporter's, but common in spreadsheets and business programs.
    {Zip, "zipcode"}, {Zip, "postcode"}, {Zip, "post code"}, {Zip, "postal"}, {Zip, "plz"},
    {Zip, "Postleitzahl"}, {CPhone, "cellphone"}, {CPhone, "Handy"}, {CPhone, "Mobil"},
    {HPhone, "Telefon"}, {HPhone, "Téléphone"}, {HPhone, "Teléfono"}, {HPhone, "Telefone"}, {HPhone, "Telefoon"},
    {FStreet, "Straße"}, {FStreet, "Strasse"}, {FStreet, "Adresse"}, {FStreet, "Dirección"},
    {FStreet, "Indirizzo"}, {FStreet, "Adres"}, {FStreet, "Morada"}, {FStreet, "Endereço"},
    {City, "Ort"}, {City, "Stadt"}, {City, "Plaats"}, {State, "Bundesland"},
    {Email, "E-Mail"}, {Email, "Courriel"}, {Email, "Correo electrónico"}, {Email, "Correo"},
    {Birthdate, "Geburtsdatum", true}, {Birthdate, "Date de naissance", true}, {Birthdate, "Fecha de nacimiento", true},
    {Birthdate, "Data di nascita", true}, {Birthdate, "Geboortedatum", true}, {Birthdate, "Data de nascimento", true},
    {Notes, "Bemerkung"}, {Notes, "Bemerkungen"}, {Category, "Kategorie"},
    // "zip code", "mobile" and "company" are read by their English rows above.
};
// clang-format on

namespace detail {
// The compiler evaluates this through the static_assert below: for each role number from 0 to
// kHeaderRoleCount − 1 it scans every row, so the cost is roles times rows at build time and
// nothing at run time.
constexpr bool everyFieldHasAName() {
  // The range covers the contact fields as well as the HeaderRole values, so any int in it that no
  // row uses, a field as much as a role, stops the build.
  for (int role = 0; role < kHeaderRoleCount; ++role) {
    bool named = false;
    // A row counts only when its role matches and its name is neither null nor an empty string; a
    // row {Zip, ""} alone would leave Zip unnamed.
    for (const HeaderName& h : kHeaderNames) named = named || (h.role == role && h.name && *h.name);
    // Gives up at the first role without a name; the static_assert message is the same whichever
    // role that is.
    if (!named) return false;
  }
  return true;
}
}  // namespace detail
// Checks only that each role has some caption; a caption listed twice under one role, as "Código
// postal" and "País" are, or under two roles, as "Geburtstag" is, passes it.
static_assert(detail::everyFieldHasAName(), "every field and role has at least one column name");

}  // namespace importing
