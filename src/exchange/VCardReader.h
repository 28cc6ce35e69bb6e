// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vCards as phones and address books export them (versions 2.1, 3.0 and 4.0, many cards in
// one file): folded lines, backslash escapes, and in 2.1 QUOTED-PRINTABLE values in the
// character set their CHARSET parameter names. Each card gives the fields of one contact.
#include "contacts/ContactFields.h"

#include "exchange/ImportExtras.h"
#include "exchange/TextLines.h"

#include <QStringList>
#include <QStringView>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vcard {

struct Card {
  ContactFields fields;     // as the card says them, before the import's cleaning
  QString namePrefix, nameSuffix, organisation;  // N's prefix and suffix, ORG's name
  std::vector<importing::OtherAddress> otherAddresses;  // every ADR after the one the fields took
  QStringList properties;   // the properties the fields were taken from (N, ADR, ...)
  int line = 0;             // the line of its BEGIN, from 1
  bool recordValues = false;  // written from a contact file's record (kRecordCardProduct)
  bool reminderOn = true;     // unless our reminder property says 0
};

// A line no card was read from, and why.
struct SkippedLine {
  int line;
  QString reason;
};

class CardBuilder;

// The cards of a file one at a time, each as soon as its END is read (a card nested inside
// another, as a 2.1 AGENT is written, comes before the card around it). Holds only the cards
// still open.
class CardReader {
 public:
  explicit CardReader(LineSource& lines);
  ~CardReader();
  bool next(Card& card);  // false at the end
  // The lines passed over so far: text outside any card, lines that are no property.
  std::vector<SkippedLine> takeSkipped() { return std::exchange(skipped_, {}); }

 private:
  bool pull(TextLine& line);
  bool nextLogical(QString& text, int& number);
  void readLine(const QString& text, int number);
  void finishInnermost();

  LineSource& lines_;
  std::optional<TextLine> ahead_;
  std::vector<std::unique_ptr<CardBuilder>> open_;
  std::deque<Card> done_;
  std::vector<SkippedLine> skipped_;
};

// Reads N (FN, else ORG, when N names nobody; ORG whole when FN names the organisation or the
// card is one's), ADR (the home address first, the others kept apart), TEL (home, cell, work),
// EMAIL (a preferred one first), BDAY, CATEGORIES and NOTE (every one, a line break between) of
// every card, nested cards included. Values lose only the spaces around them, as records do:
// a no-break space is a character like any other.
std::vector<Card> readCards(QStringView text);

}  // namespace vcard
