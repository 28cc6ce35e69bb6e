// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/VCardWriter.h"

#include <QDate>
#include <QStringList>

namespace vcard {
namespace {

QString escaped(QString value) {
  value.replace(u'\\', "\\\\");
  value.replace(u',', "\\,");
  value.replace(u';', "\\;");
  value.replace("\r\n", "\\n");
  value.replace(u'\n', "\\n");
  value.replace(u'\r', "\\n");
  return value;
}

QString joined(std::initializer_list<QString> components) {
  QStringList out;
  for (const QString& c : components) out << escaped(c);
  return out.join(u';');
}

void appendFolded(QByteArray& out, const QString& line) { out += foldedLine(line, "\r\n"); }

}  // namespace

QByteArray foldedLine(const QString& line, QByteArrayView lineEnd) {
  const QByteArray bytes = line.toUtf8();
  QByteArray out;
  qsizetype start = 0, limit = 75;
  while (bytes.size() - start > limit) {
    qsizetype cut = start + limit;
    while (cut > start && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
    out += bytes.mid(start, cut - start);
    out += lineEnd;
    out += ' ';
    start = cut;
    limit = 74;  // the leading space counts
  }
  out += bytes.mid(start);
  out += lineEnd;
  return out;
}

QByteArray cardOf(const ContactFields& f) {
  QByteArray out;
  auto line = [&](const QString& text) { appendFolded(out, text); };
  line("BEGIN:VCARD");
  line("VERSION:3.0");
  line("N:" + joined({f[LName], f[FName], f[MiddleInit], QString(), QString()}));
  QStringList full;
  for (const QString& part : {f[FName], f[MiddleInit], f[LName]})
    if (!part.isEmpty()) full << part;
  // FN is required; a contact with neither name nor e-mail still gets one that names nobody.
  const bool named = !f[FName].isEmpty() || !f[LName].isEmpty();
  line("FN:" + escaped(named ? full.join(u' ') : !f[Email].isEmpty() ? f[Email] : QString("-")));
  bool hasAddress = false;
  for (ContactField a : {FStreet, SStreet, City, State, Zip, Country}) hasAddress = hasAddress || !f[a].isEmpty();
  if (hasAddress)
    line("ADR;TYPE=HOME:" + joined({QString(), f[SStreet], f[FStreet], f[City], f[State], f[Zip], f[Country]}));
  const std::pair<ContactField, const char*> phones[] = {
      {HPhone, "HOME,VOICE"}, {CPhone, "CELL,VOICE"}, {WPhone, "WORK,VOICE"}};
  for (const auto& [field, type] : phones)
    if (!f[field].isEmpty()) line(QString("TEL;TYPE=") + type + ":" + escaped(f[field]));
  if (!f[Email].isEmpty()) line("EMAIL;TYPE=INTERNET:" + escaped(f[Email]));
  // MM/DD/YYYY -> YYYY-MM-DD, only for a real day: a stored birthdate may be anything.
  if (const QDate day = QDate::fromString(f[Birthdate], "MM/dd/yyyy"); day.isValid())
    line("BDAY:" + day.toString("yyyy-MM-dd"));
  // A day without its year (MM/DD), as vCards write one.
  else if (const QDate noYear = QDate::fromString(f[Birthdate] + "/2000", "MM/dd/yyyy");
           f[Birthdate].size() == 5 && noYear.isValid())
    line("BDAY:--" + noYear.toString("MMdd"));
  if (!f[Category].isEmpty()) {
    QStringList words;
    for (const QString& w : f[Category].split(u';')) words << escaped(w);
    line("CATEGORIES:" + words.join(u','));
  }
  if (!f[Notes].isEmpty()) line("NOTE:" + escaped(f[Notes]));
  line("END:VCARD");
  return out;
}

QByteArray recordCardOf(const Contact& c) {
  const ContactFields& f = c.fields;
  QByteArray card = cardOf(f);
  // After VERSION: the product mark, and N with the name's prefix and suffix.
  QByteArray head;
  appendFolded(head, QString("PRODID:") + kRecordCardProduct);
  appendFolded(head, "N:" + joined({f[LName], f[FName], f[MiddleInit], c.namePrefix, c.nameSuffix}));
  const qsizetype n = card.indexOf("\r\nN:") + 2, fn = card.indexOf("\r\nFN:") + 2;
  card.replace(n, fn - n, head);
  // Before END: what a plain card leaves out.
  QByteArray tail;
  // A record's birthdate that names no day still comes back to it.
  if (!f[Birthdate].isEmpty() && !card.contains("\r\nBDAY:")) appendFolded(tail, "BDAY;VALUE=text:" + escaped(f[Birthdate]));
  if (!c.organisation.isEmpty()) appendFolded(tail, "ORG:" + escaped(c.organisation));
  appendFolded(tail, QString(kReminderPropertyName) + (c.reminderOn ? ":1" : ":0"));
  card.insert(card.lastIndexOf("END:VCARD"), tail);
  return card;
}

}  // namespace vcard
