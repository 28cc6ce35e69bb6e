<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessible</name>
    <message>
        <source>Envelope size</source>
        <translation>Umschlaggröße</translation>
    </message>
    <message>
        <source>The envelope Print prints on</source>
        <translation>Der Umschlag, auf den „Drucken“ druckt</translation>
    </message>
    <message>
        <source>Lists only the sheets whose name or description holds the typed text</source>
        <translation>Listet nur die Bögen, deren Name oder Beschreibung den eingegebenen Text enthält</translation>
    </message>
    <message>
        <source>The print column every line starts at</source>
        <translation>Die Druckspalte, in der jede Zeile beginnt</translation>
    </message>
    <message>
        <source>Blank lines printed before the first line</source>
        <translation>Leerzeilen vor der ersten Zeile</translation>
    </message>
    <message>
        <source>Contacts file path</source>
        <translation>Pfad der Kontaktdatei</translation>
    </message>
    <message>
        <source>Contacts file title</source>
        <translation>Titel der Kontaktdatei</translation>
    </message>
    <message>
        <source>Select Contact</source>
        <translation>Kontakt wählen</translation>
    </message>
    <message>
        <source>The contact to show; Alt+Down opens the list</source>
        <translation>Der angezeigte Kontakt; Alt+Ab öffnet die Liste</translation>
    </message>
    <message>
        <source>First contact</source>
        <translation>Erster Kontakt</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Vorheriger Kontakt</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Nächster Kontakt</translation>
    </message>
    <message>
        <source>Last contact</source>
        <translation>Letzter Kontakt</translation>
    </message>
    <message>
        <source>State abbreviations</source>
        <translation>Abkürzungen der Bundesstaaten</translation>
    </message>
    <message>
        <source>Column headings</source>
        <translation>Spaltenüberschriften</translation>
    </message>
    <message>
        <source>Name, City, State, Zip, Home phone, Cell phone, Email address</source>
        <translation>Name, Ort, Bundesstaat, PLZ, Telefon privat, Mobiltelefon, E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>One contact a row, read with its columns; Enter or a double-click shows the contact</source>
        <translation>Ein Kontakt pro Zeile, mit seinen Spalten vorgelesen; Eingabe oder Doppelklick zeigt den Kontakt</translation>
    </message>
    <message>
        <source>File to import</source>
        <translation>Zu importierende Datei</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message>
        <source>What the import read, added and left out, one line each</source>
        <translation>Was der Import gelesen, hinzugefügt und ausgelassen hat, je eine Zeile</translation>
    </message>
    <message>
        <source>Coming birthdays</source>
        <translation>Anstehende Geburtstage</translation>
    </message>
    <message>
        <source>One birthday a row: reminder, date and days ahead</source>
        <translation>Ein Geburtstag pro Zeile: Erinnerung, Datum und Tage bis dahin</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Label preview</source>
        <translation>Etikettenvorschau</translation>
    </message>
</context>
<context>
    <name>ContactFieldsForm</name>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Middle Initial:</source>
        <translation>Zweiter Vorname (Initiale):</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Street Address:</source>
        <translation>Straße und Hausnummer:</translation>
    </message>
    <message>
        <source>For help in finding address, click &apos;People Finder&apos;</source>
        <translation>Hilfe bei der Adresssuche: auf „Personensuche“ klicken</translation>
    </message>
    <message>
        <source>Additional Street Info/Apt:</source>
        <translation>Adresszusatz/Wohnung:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Look up State abbreviations</source>
        <translation>Abkürzungen der Bundesstaaten nachschlagen</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>For help in finding Zip Code, click &apos;Zip Code Finder&apos;</source>
        <translation>Hilfe bei der PLZ-Suche: auf „PLZ-Suche“ klicken</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefon privat:</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Mobiltelefon:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Telefon geschäftlich:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Birthdate (MM/DD/YYYY):</source>
        <translation>Geburtsdatum (MM/TT/JJJJ):</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Enter one or more categories, separated by a semicolon, to include this contact in subset(s).  Example: Christmas;Golf;Customers</source>
        <translation>Eine oder mehrere Kategorien, durch Semikolon getrennt, nehmen diesen Kontakt in Teilmengen auf.  Beispiel: Weihnachten;Golf;Kunden</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Notes are limited to 80 characters.</source>
        <translation>Notizen sind auf 80 Zeichen begrenzt.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>print typed lines on positions of a label sheet</source>
        <translation>Eingetippte Zeilen auf Positionen eines Etikettenbogens drucken</translation>
    </message>
    <message>
        <source>list the birthday reminders opening a contact file would show</source>
        <translation>Die Geburtstagserinnerungen auflisten, die das Öffnen einer Kontaktdatei zeigen würde</translation>
    </message>
    <message>
        <source>  One line per contact whose birthday is 1 to 15 days ahead (reminders on for the contact).</source>
        <translation>  Eine Zeile je Kontakt, dessen Geburtstag 1 bis 15 Tage bevorsteht (Erinnerung für den Kontakt an).</translation>
    </message>
    <message>
        <source>print contacts of a contact file field by field</source>
        <translation>Kontakte einer Kontaktdatei Feld für Feld ausgeben</translation>
    </message>
    <message>
        <source>  Record N (numbered from 1), or every record, as its sixteen named fields.</source>
        <translation>  Datensatz N (ab 1 gezählt) oder jeder Datensatz, als seine sechzehn benannten Felder.</translation>
    </message>
    <message>
        <source>print the detail page of one contact of a data file</source>
        <translation>Die Detailseite eines Kontakts einer Datendatei drucken</translation>
    </message>
    <message>
        <source>  N is the contact&apos;s record number in the file, from 1. Each copy is one page.</source>
        <translation>  N ist die Datensatznummer des Kontakts in der Datei, ab 1. Jede Kopie ist eine Seite.</translation>
    </message>
    <message>
        <source>print typed lines on an envelope</source>
        <translation>Eingetippte Zeilen auf einen Umschlag drucken</translation>
    </message>
    <message>
        <source>  S is the envelope size as listed in the window: 1 #10, 2 #6 3/4, 3 #A2, 4 #A7, 5 #A8, 6 #A10,
  7 Custom. --left and --top replace the size&apos;s margins (print column, blank lines): 1 to 108
  and 0 to 45, or 99 and 71 with --portrait, which keep the address on the letter page.
  --printer-model prints as that make and model would: some take envelopes on the #10 paper size.
  --return-address prints the return address saved in the Settings window in the top-left corner.</source>
        <translation>  S ist die Umschlaggröße wie in der Liste des Fensters: 1 #10, 2 #6 3/4, 3 #A2, 4 #A7, 5 #A8, 6 #A10,
  7 Benutzerdefiniert. --left und --top ersetzen die Ränder der Größe (Druckspalte, Leerzeilen): 1 bis
  108 und 0 bis 45, oder 99 und 71 mit --portrait; so bleibt die Adresse auf der Letter-Seite.
  --printer-model druckt, wie dieses Modell es täte: manche nehmen Umschläge im Papierformat #10.
  --return-address druckt die im Einstellungsfenster gespeicherte Absenderadresse oben links.</translation>
    </message>
    <message>
        <source>print a Code 128 barcode with its text on positions of a label sheet</source>
        <translation>Einen Code-128-Strichcode mit seinem Text auf Positionen eines Etikettenbogens drucken</translation>
    </message>
    <message>
        <source>  P is a position or a range that begins with 1, such as 1-3 or 1-30. NAME: see zentrova sheets.</source>
        <translation>  P ist eine Position oder ein Bereich, der mit 1 beginnt, etwa 1-3 oder 1-30. NAME: siehe zentrova sheets.</translation>
    </message>
    <message>
        <source>print a sheet of return-address labels (80 on the 80-up sheet)</source>
        <translation>Einen Bogen Absenderetiketten drucken (80 auf dem 80er-Bogen)</translation>
    </message>
    <message>
        <source>list the label sheets the print commands know</source>
        <translation>Die Etikettenbögen auflisten, die die Druckbefehle kennen</translation>
    </message>
    <message>
        <source>  One sheet a line: name, paper, labels a sheet, label size in mm and in inches, description,
  separated by TAB. Built-in products first, then those of the system&apos;s label-template files.</source>
        <translation>  Ein Bogen je Zeile: Name, Papier, Etiketten je Bogen, Etikettengröße in mm und in Zoll,
  Beschreibung, durch TAB getrennt. Zuerst die eingebauten Produkte, dann die aus den
  Etikettenvorlagen des Systems.</translation>
    </message>
    <message>
        <source>list the contacts of a contact file as the list window shows them</source>
        <translation>Die Kontakte einer Kontaktdatei auflisten, wie das Listenfenster sie zeigt</translation>
    </message>
    <message>
        <source>  One row per contact, in the window&apos;s order, its seven fields separated by TAB, then
  &quot;Contacts Found = N&quot;. FIELD is one of first, last, city, state, zip, email, category; the
  search lists the contacts whose field contains TEXT (letter case ignored, except for zip).
  A vCard or CSV file is read as it is, every value whole, and nothing is written to it.</source>
        <translation>  Eine Zeile je Kontakt, in der Reihenfolge des Fensters, seine sieben Felder durch TAB getrennt,
  dann &quot;Contacts Found = N&quot;. FIELD ist first, last, city, state, zip, email oder category; die
  Suche listet die Kontakte, deren Feld TEXT enthält (Groß-/Kleinschreibung egal, außer bei zip).
  Eine vCard- oder CSV-Datei wird gelesen, wie sie ist, jeder Wert ganz, und nichts wird hineingeschrieben.</translation>
    </message>
    <message>
        <source>print the contacts report of the listed contacts</source>
        <translation>Den Kontaktbericht der aufgelisteten Kontakte drucken</translation>
    </message>
    <message>
        <source>  The landscape report of the list window&apos;s File &gt; Print; each copy is a document.</source>
        <translation>  Der Bericht im Querformat von Datei &gt; Drucken des Listenfensters; jede Kopie ist ein Dokument.</translation>
    </message>
    <message>
        <source>print a label for each listed contact on label sheets</source>
        <translation>Ein Etikett für jeden aufgelisteten Kontakt auf Etikettenbögen drucken</translation>
    </message>
    <message>
        <source>  The address block of each contact, across then down from label N of the first sheet (1 when not
  given; 1 to the sheet&apos;s labels), then on from the first label of each next sheet (the sheet as for
  labels when not given). A line too long breaks at a blank onto a spare line, then the block is
  set smaller down to 6 pt; only then is a line shortened with &quot;…&quot;, and every label shortened
  is named on standard error. --strict makes a shortening an error: nothing is printed.
  --progress shows how many sheets are done on standard error.</source>
        <translation>  Der Adressblock jedes Kontakts, quer, dann abwärts ab Etikett N des ersten Bogens (1, wenn nicht
  angegeben; 1 bis zur Etikettenzahl), dann ab dem ersten Etikett jedes weiteren Bogens (der Bogen
  wie bei labels, wenn nicht angegeben). Eine zu lange Zeile wird an einem Leerzeichen auf eine
  freie Zeile umbrochen, dann wird der Block bis 6 pt kleiner gesetzt; erst dann wird eine Zeile mit
  &quot;…&quot; gekürzt, und jedes gekürzte Etikett wird auf der Standardfehlerausgabe genannt. --strict macht
  eine Kürzung zum Fehler: nichts wird gedruckt.
  --progress zeigt auf der Standardfehlerausgabe, wie viele Bögen fertig sind.</translation>
    </message>
    <message>
        <source>print an envelope for each listed contact</source>
        <translation>Einen Umschlag für jeden aufgelisteten Kontakt drucken</translation>
    </message>
    <message>
        <source>  One envelope a page, in landscape on the envelope&apos;s own paper size, the contact&apos;s address block
  in the address area right of and below the middle. S as for envelope: 1 #10, 2 #6 3/4, 3 #A2,
  4 #A7, 5 #A8, 6 #A10, 7 Custom (a letter page). --return-address prints the return address
  saved in the Settings window in the top-left corner, smaller.</source>
        <translation>  Ein Umschlag je Seite, quer im Papierformat des Umschlags, der Adressblock des Kontakts im
  Adressbereich rechts von und unter der Mitte. S wie bei envelope: 1 #10, 2 #6 3/4, 3 #A2,
  4 #A7, 5 #A8, 6 #A10, 7 Benutzerdefiniert (eine Letter-Seite). --return-address druckt die im
  Einstellungsfenster gespeicherte Absenderadresse oben links, kleiner.</translation>
    </message>
    <message>
        <source>split typed label lines into the parts of a new contact</source>
        <translation>Eingetippte Etikettenzeilen in die Teile eines neuen Kontakts zerlegen</translation>
    </message>
    <message>
        <source>  Prints the nine parts (first name, middle initial, last name, street 1 and 2, city, state, zip
  and country), one a line, as the Add Contact command fills them in. Line 1 must contain a space.</source>
        <translation>  Gibt die neun Teile aus (Vorname, Initiale, Nachname, Straße 1 und 2, Ort, Bundesstaat, PLZ
  und Land), einen je Zeile, wie der Befehl Kontakt hinzufügen sie ausfüllt. Zeile 1 muss ein
  Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>append the contacts of a CSV or vCard file to a contact file</source>
        <translation>Die Kontakte einer CSV- oder vCard-Datei an eine Kontaktdatei anhängen</translation>
    </message>
    <message>
        <source>  INPUT is a CSV file from an e-mail service or address book, this program&apos;s own export, or a
  vCard file. Contacts already on file are left out. --reminders sets the reminder flag the
  new records carry (else the file&apos;s own); --progress reports lines read on standard error.
  The import report (duplicates, values shortened or moved to Notes, unreadable lines) follows
  the count; --report writes all of it to REPORT.txt.</source>
        <translation>  INPUT ist eine CSV-Datei eines E-Mail-Dienstes oder Adressbuchs, der eigene Export dieses Programms
  oder eine vCard-Datei. Kontakte, die schon in der Datei stehen, werden ausgelassen. --reminders
  setzt die Erinnerung der neuen Datensätze (sonst die der Datei); --progress meldet die gelesenen
  Zeilen auf der Standardfehlerausgabe. Der Importbericht (Duplikate, gekürzte oder in die Notizen
  verschobene Werte, unlesbare Zeilen) folgt der Anzahl; --report schreibt ihn ganz in REPORT.txt.</translation>
    </message>
    <message>
        <source>zentrova COMMAND --help explains a command. A word that begins with -- is an option (an unknown
one is refused); after a lone -- every word is a file or a line, also one that begins with --.
The print commands write a PDF file (--pdf) or print to a print queue (--printer), moved and
stretched as that printer&apos;s alignment in the Settings window says; an unknown queue is refused.
Exit codes: 0 done, 1 failed (input/output, printer), 2 input refused (the reason is on standard error).</source>
        <translation>zentrova BEFEHL --help erklärt einen Befehl. Ein Wort, das mit -- beginnt, ist eine Option (eine
unbekannte wird abgelehnt); nach einem einzelnen -- ist jedes Wort eine Datei oder eine Zeile, auch
eines, das mit -- beginnt. Die Druckbefehle schreiben eine PDF-Datei (--pdf) oder drucken in eine
Druckwarteschlange (--printer), verschoben und gestreckt, wie es die Ausrichtung dieses Druckers im
Einstellungsfenster sagt; eine unbekannte Warteschlange wird abgelehnt.
Exit-Codes: 0 erledigt, 1 fehlgeschlagen (Ein-/Ausgabe, Drucker), 2 Eingabe abgelehnt (der Grund steht
auf der Standardfehlerausgabe).</translation>
    </message>
    <message>
        <source>Zentrova prints mailing labels and envelopes and keeps a contacts file.</source>
        <translation>Zentrova druckt Adressetiketten und Umschläge und führt eine Kontaktdatei.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>start the window</source>
        <translation>das Fenster öffnen</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>die Version ausgeben</translation>
    </message>
    <message>
        <source>write every contact of a contacts, vCard or CSV file to an export file</source>
        <translation>Jeden Kontakt einer Kontakt-, vCard- oder CSV-Datei in eine Exportdatei schreiben</translation>
    </message>
    <message>
        <source>  Writes ZTVC_NAME.csv, ZTVT_NAME.txt or ZTVV_NAME.vcf (NAME: the file&apos;s name without .DAT, .vcf
  or .csv) into the Zentrova folder, or into DIR. An earlier file of that name is replaced. The
  .csv file is UTF-8 with a byte-order mark unless --encoding windows-1252 asks for the old code page.</source>
        <translation>  Schreibt ZTVC_NAME.csv, ZTVT_NAME.txt oder ZTVV_NAME.vcf (NAME: der Name der Datei ohne .DAT, .vcf
  oder .csv) in den Zentrova-Ordner oder nach DIR. Eine frühere Datei dieses Namens wird ersetzt. Die
  .csv-Datei ist UTF-8 mit Byte-Order-Mark, außer --encoding windows-1252 verlangt die alte Codepage.</translation>
    </message>
    <message>
        <source>  P is one position (1 to the sheet&apos;s labels) or a range such as 4-9. NAME is a sheet of
  zentrova sheets; without it, the sheet last chosen in the window, else 5160 where Letter is the
  paper and L7160 where A4 is. A line too long for its label (4 pt clear of its right edge) is
  set smaller down to 6 pt; only then is it shortened with &quot;…&quot;, and every label shortened is
  named on standard error. --strict makes a shortening an error: nothing is printed.</source>
        <translation>  P ist eine Position (1 bis zur Etikettenzahl des Bogens) oder ein Bereich wie 4-9. NAME ist ein
  Bogen aus zentrova sheets; ohne ihn der zuletzt im Fenster gewählte Bogen, sonst 5160, wo Letter
  das Papier ist, und L7160, wo A4 es ist. Eine für ihr Etikett zu lange Zeile (4 pt Abstand zum
  rechten Rand) wird bis auf 6 pt kleiner gesetzt; erst dann wird sie mit &quot;…&quot; gekürzt, und jedes
  gekürzte Etikett wird auf der Standardfehlerausgabe genannt. --strict macht eine Kürzung zum
  Fehler: nichts wird gedruckt.</translation>
    </message>
    <message>
        <source>  Every label of the sheet (5167 when not given) carries the same three lines. A line too long
  breaks at a blank onto a spare line, then the block is set smaller down to 6 pt; only then is
  a line shortened with &quot;…&quot;, and the labels shortened are named on standard error. --strict
  makes a shortening an error: nothing is printed.</source>
        <translation>  Jedes Etikett des Bogens (5167, wenn keiner angegeben ist) trägt dieselben drei Zeilen. Eine zu
  lange Zeile wird an einem Leerzeichen auf eine freie Zeile umbrochen, dann wird der Block bis auf
  6 pt kleiner gesetzt; erst dann wird eine Zeile mit &quot;…&quot; gekürzt, und die gekürzten Etiketten
  werden auf der Standardfehlerausgabe genannt. --strict macht eine Kürzung zum Fehler: nichts
  wird gedruckt.</translation>
    </message>
    <message>
        <source>write the contacts of a contacts, vCard or CSV file into a new .DAT or .vcf file</source>
        <translation>die Kontakte einer Kontakt-, vCard- oder CSV-Datei in eine neue .DAT- oder .vcf-Datei schreiben</translation>
    </message>
    <message>
        <source>  OUTPUT&apos;s extension chooses what is written: .DAT a contacts file, .vcf a vCard file (any other
  is refused). A contacts file&apos;s contacts become vCards without loss: converted back, they give
  the same records. Into a .DAT, a vCard or CSV file is read as import reads it: values made to
  fit, the report follows the count, and --report writes it to REPORT.txt. OUTPUT must not exist
  yet and must not be INPUT: convert never writes over a file.</source>
        <translation>  Die Endung von OUTPUT bestimmt, was geschrieben wird: .DAT eine Kontaktdatei, .vcf eine vCard-Datei
  (jede andere wird abgelehnt). Die Kontakte einer Kontaktdatei werden ohne Verlust zu vCards: zurück
  umgewandelt, ergeben sie dieselben Datensätze. In eine .DAT wird eine vCard- oder CSV-Datei gelesen,
  wie import sie liest: Werte passend gemacht, der Bericht folgt der Anzahl, und --report schreibt ihn
  nach REPORT.txt. OUTPUT darf noch nicht existieren und nicht INPUT sein: convert überschreibt nie
  eine Datei.</translation>
    </message>
    <message>
        <source>list, report, list-labels, birthdays, show, details, export and convert take a contacts file
(.DAT), a vCard file or a CSV file, told apart by their content (a first line BEGIN:VCARD is a
vCard file, another header line a CSV file), every value whole, and write nothing to it. In the
window a vCard file opens as a contacts file, to change in place; a CSV file is read only.
import takes a contacts file.</source>
        <translation>list, report, list-labels, birthdays, show, details, export und convert nehmen eine Kontaktdatei
(.DAT), eine vCard-Datei oder eine CSV-Datei, unterschieden nach ihrem Inhalt (eine erste Zeile
BEGIN:VCARD ist eine vCard-Datei, eine andere Kopfzeile eine CSV-Datei), jeden Wert ganz, und
schreiben nichts hinein. Im Fenster öffnet sich eine vCard-Datei als Kontaktdatei, die an Ort und
Stelle geändert wird; eine CSV-Datei wird nur gelesen. import nimmt eine Kontaktdatei.</translation>
    </message>
</context>
<context>
    <name>ListHeading</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Line 1 must contain a space.</source>
        <translation>Zeile 1 muss ein Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Incorrect entry</source>
        <translation>Falsche Eingabe</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Birthday Reminders have been turned on.</source>
        <translation>Die Geburtstagserinnerungen sind eingeschaltet.</translation>
    </message>
    <message>
        <source>Birthday Reminders have been turned off.</source>
        <translation>Die Geburtstagserinnerungen sind ausgeschaltet.</translation>
    </message>
    <message>
        <source>Birthday reminders enabled</source>
        <translation>Geburtstagserinnerungen eingeschaltet</translation>
    </message>
    <message>
        <source>Birthday reminders disabled</source>
        <translation>Geburtstagserinnerungen ausgeschaltet</translation>
    </message>
    <message>
        <source>Incomplete contact</source>
        <translation>Unvollständiger Kontakt</translation>
    </message>
    <message>
        <source>Damaged contact</source>
        <translation>Beschädigter Kontakt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Letters replaced</source>
        <translation>Buchstaben ersetzt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Etikett drucken</translation>
    </message>
    <message>
        <source>No contact is shown. Choose a contact from the list first.</source>
        <translation>Es wird kein Kontakt angezeigt. Wählen Sie zuerst einen Kontakt aus der Liste.</translation>
    </message>
    <message>
        <source>S A V E D</source>
        <translation>G E S P E I C H E R T</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Nothing deleted...</source>
        <translation>Nichts gelöscht...</translation>
    </message>
    <message>
        <source>Deletion not performed.</source>
        <translation>Nicht gelöscht.</translation>
    </message>
    <message>
        <source>Contact deleted!</source>
        <translation>Kontakt gelöscht!</translation>
    </message>
    <message>
        <source>Contact deleted.</source>
        <translation>Kontakt gelöscht.</translation>
    </message>
    <message>
        <source>Printer error.</source>
        <translation>Druckerfehler.</translation>
    </message>
    <message>
        <source>Contact saved to file</source>
        <translation>Kontakt in der Datei gespeichert</translation>
    </message>
    <message>
        <source>Export file created</source>
        <translation>Exportdatei erstellt</translation>
    </message>
    <message>
        <source>Export file could not be created.  There were no contacts on file.</source>
        <translation>Die Exportdatei konnte nicht erstellt werden.  Die Datei enthält keine Kontakte.</translation>
    </message>
    <message>
        <source>Export file not created</source>
        <translation>Exportdatei nicht erstellt</translation>
    </message>
    <message>
        <source>Import completed</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>CSV file not compatible with import function.</source>
        <translation>Die CSV-Datei passt nicht zur Importfunktion.</translation>
    </message>
    <message>
        <source>No contacts imported</source>
        <translation>Keine Kontakte importiert</translation>
    </message>
    <message>
        <source>Click &apos;Open csv file&apos; to select a file to import.</source>
        <translation>Klicken Sie auf „CSV-Datei öffnen“, um eine Datei zum Importieren zu wählen.</translation>
    </message>
    <message>
        <source>No csv file selected</source>
        <translation>Keine CSV-Datei gewählt</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Import abgebrochen</translation>
    </message>
    <message>
        <source>Label position reading L to R</source>
        <translation>Etikettenposition, von links nach rechts gezählt</translation>
    </message>
    <message>
        <source>Prints 80 return address labels on Avery 5167 [1/2 inch x 1 3/4 inch] labels</source>
        <translation>Druckt 80 Absenderetiketten auf Etiketten Avery 5167 [1/2 Zoll x 1 3/4 Zoll]</translation>
    </message>
    <message>
        <source>Load printer with Avery 5167, 8167, or 18167 label stock</source>
        <translation>Drucker mit Etikettenbögen Avery 5167, 8167 oder 18167 bestücken</translation>
    </message>
    <message>
        <source>Fill in Lines 1, 2, and 3, then press Print.</source>
        <translation>Füllen Sie die Zeilen 1, 2 und 3 aus und klicken Sie dann auf Drucken.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Leave Lines 4 and 5 blank</source>
        <translation>Zeilen 4 und 5 leer lassen</translation>
    </message>
    <message>
        <source>Small label can fit only 3 lines</source>
        <translation>Auf ein kleines Etikett passen nur 3 Zeilen</translation>
    </message>
    <message>
        <source>Done!  Do you want to print another page of Return Address Labels?</source>
        <translation>Fertig!  Möchten Sie eine weitere Seite Absenderetiketten drucken?</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>When printing a barcode, enter text only on Line #2.  All other Lines must remain blank.</source>
        <translation>Für einen Strichcode nur Zeile 2 ausfüllen.  Alle anderen Zeilen müssen leer bleiben.</translation>
    </message>
    <message>
        <source>Empty list, no labels to print.</source>
        <translation>Leere Liste, keine Etiketten zu drucken.</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>Keine Kontakte gefunden</translation>
    </message>
    <message>
        <source>Labels shortened</source>
        <translation>Etiketten gekürzt</translation>
    </message>
    <message>
        <source>Search For: </source>
        <translation>Suchen nach: </translation>
    </message>
    <message>
        <source>No contacts found.</source>
        <translation>Keine Kontakte gefunden.</translation>
    </message>
    <message>
        <source>Contact file empty.</source>
        <translation>Kontaktdatei leer.</translation>
    </message>
    <message>
        <source>A printer problem exists.  Check printer.</source>
        <translation>Es gibt ein Druckerproblem.  Bitte den Drucker prüfen.</translation>
    </message>
    <message>
        <source>Landscape matches no label sheet: the lines will not land on the labels.</source>
        <translation>Querformat passt zu keinem Etikettenbogen: Die Zeilen treffen die Etiketten nicht.</translation>
    </message>
    <message>
        <source>Line #%1 has %2 characters; a label holds %3.</source>
        <translation>Zeile %1 hat %2 Zeichen; auf ein Etikett passen %3.</translation>
    </message>
    <message>
        <source>A label holds %1 characters a line.</source>
        <translation>Ein Etikett fasst %1 Zeichen pro Zeile.</translation>
    </message>
    <message>
        <source>Zentrova prints labels (compatible with Avery 5160 and 8160 labels and the common Letter and A4 sheets) and envelopes.<byte value="xd"/>
Power tip: click &apos;Search Contacts&apos; to print labels for a specific subset of your contacts.</source>
        <translation>Zentrova druckt Etiketten (passend zu Avery-Etiketten 5160 und 8160 und den üblichen Letter- und A4-Bögen) und Umschläge.<byte value="xd"/>
Tipp: Mit „Kontakte durchsuchen“ drucken Sie Etiketten für eine bestimmte Auswahl Ihrer Kontakte.</translation>
    </message>
    <message>
        <source>Print the return address saved in Settings?

%1</source>
        <translation>Die in den Einstellungen gespeicherte Absenderadresse drucken?

%1</translation>
    </message>
    <message>
        <source>A label holds three lines: the saved return address&apos;s fourth line, &quot;%1&quot;, is left off.</source>
        <translation>Ein Etikett fasst drei Zeilen: die vierte Zeile der gespeicherten Absenderadresse, „%1“, entfällt.</translation>
    </message>
    <message>
        <source>Saved return address</source>
        <translation>Gespeicherte Absenderadresse</translation>
    </message>
    <message>
        <source>No return address is saved.  Type it in File &gt; Settings, or clear Print return address.</source>
        <translation>Es ist keine Absenderadresse gespeichert.  Geben Sie sie unter Datei &gt; Einstellungen ein, oder deaktivieren Sie „Absenderangabe drucken“.</translation>
    </message>
    <message>
        <source>Print return address</source>
        <translation>Absenderangabe drucken</translation>
    </message>
    <message>
        <source>Enter a number between 1 and %1.</source>
        <translation>Geben Sie eine Zahl zwischen 1 und %1 ein.</translation>
    </message>
    <message>
        <source>Print for the %1 selected contact(s) only?  Choose No to print for all %2 listed contacts.</source>
        <translation>Nur für die %1 ausgewählten Kontakte drucken?  Wählen Sie Nein, um für alle %2 aufgelisteten Kontakte zu drucken.</translation>
    </message>
    <message>
        <source>Enter the label position [a number between 1 and %1] on which to print the first label.  Label 1 is the left-most label on the 1st row of the sheet.</source>
        <translation>Geben Sie die Etikettenposition [eine Zahl zwischen 1 und %1] ein, auf die das erste Etikett gedruckt wird.  Etikett 1 ist das linke Etikett der 1. Reihe des Bogens.</translation>
    </message>
    <message>
        <source>Enter the envelope size [a number between 1 and %1]:</source>
        <translation>Geben Sie die Umschlaggröße ein [eine Zahl zwischen 1 und %1]:</translation>
    </message>
    <message>
        <source>Print the saved return address on each envelope?</source>
        <translation>Die gespeicherte Absenderadresse auf jeden Umschlag drucken?</translation>
    </message>
    <message>
        <source>Print selected contacts</source>
        <translation>Ausgewählte Kontakte drucken</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Umschlaggröße</translation>
    </message>
    <message>
        <source>Barcode labels: Line #2 prints as a barcode</source>
        <translation>Strichcode-Etiketten: Zeile #2 wird als Strichcode gedruckt</translation>
    </message>
    <message>
        <source>Return-address labels: fill Lines 1 to 3, then press Print</source>
        <translation>Absenderetiketten: Zeilen 1 bis 3 ausfüllen, dann Drucken drücken</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The last %1 bytes of %2 are an incomplete contact.</source>
        <translation>Die letzten %1 Bytes von %2 sind ein unvollständiger Kontakt.</translation>
    </message>
    <message>
        <source>Record %1 of %2 is damaged: a field separator or the line end is not where it belongs. It is shown as stored.</source>
        <translation>Datensatz %1 von %2 ist beschädigt: ein Feldtrenner oder das Zeilenende steht nicht an seinem Platz. Er wird gezeigt, wie er gespeichert ist.</translation>
    </message>
    <message>
        <source>Records %1 of %2 are damaged: a field separator or the line end is not where it belongs. They are shown as stored.</source>
        <translation>Datensätze %1 von %2 sind beschädigt: ein Feldtrenner oder das Zeilenende steht nicht an seinem Platz. Sie werden gezeigt, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <source>Remove them? A copy of the whole file is kept as %1 first.</source>
        <translation>Entfernen? Zuvor wird eine Kopie der ganzen Datei als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Birthdate (%1):</source>
        <translation>Geburtsdatum (%1):</translation>
    </message>
    <message>
        <source>Importing contacts</source>
        <translation>Kontakte werden importiert</translation>
    </message>
    <message>
        <source>Line #%1 has %2 characters; a return-address label (%3) holds %4.</source>
        <translation>Zeile #%1 hat %2 Zeichen; ein Absenderetikett (%3) fasst %4.</translation>
    </message>
    <message>
        <source>A return-address label (%1) holds %2 characters a line.</source>
        <translation>Ein Absenderetikett (%1) fasst %2 Zeichen je Zeile.</translation>
    </message>
    <message>
        <source>Prints %1 return address labels on %2 %3 [%4 inch x %5 inch] labels</source>
        <translation>Druckt %1 Absenderetiketten auf Etiketten %2 %3 [%4 Zoll x %5 Zoll]</translation>
    </message>
    <message>
        <source>Load printer with %1 %2 label stock</source>
        <translation>Drucker mit Etiketten %1 %2 bestücken</translation>
    </message>
    <message>
        <source>Printing the report</source>
        <translation>Bericht wird gedruckt</translation>
    </message>
    <message>
        <source>Printing envelopes</source>
        <translation>Umschläge werden gedruckt</translation>
    </message>
    <message>
        <source>Printing labels</source>
        <translation>Etiketten werden gedruckt</translation>
    </message>
    <message>
        <source>All Contacts</source>
        <translation>Alle Kontakte</translation>
    </message>
    <message>
        <source>Contacts Found = %1</source>
        <translation>Gefundene Kontakte = %1</translation>
    </message>
    <message>
        <source>No web browser opened %1; the address is on the clipboard.</source>
        <translation>Kein Webbrowser hat %1 geöffnet; die Adresse ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>No program opened %1; its path is on the clipboard: %2</source>
        <translation>Kein Programm hat %1 geöffnet; der Pfad ist in der Zwischenablage: %2</translation>
    </message>
    <message>
        <source>An error has occurred. Error number %1 -- %2.  Try again, or notify %3.</source>
        <translation>Ein Fehler ist aufgetreten. Fehlernummer %1 -- %2.  Versuchen Sie es erneut, oder benachrichtigen Sie %3.</translation>
    </message>
    <message>
        <source>Date must be in format %1   Example: April 10, 1980 is %2</source>
        <translation>Das Datum muss im Format %1 sein   Beispiel: 10. April 1980 ist %2</translation>
    </message>
    <message>
        <source>Some letters cannot be stored in a contact file and will be replaced:

%1

Save anyway?</source>
        <translation>Einige Buchstaben können in einer Kontaktdatei nicht gespeichert werden und werden ersetzt:

%1

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>diesen Kontakt</translation>
    </message>
    <message>
        <source>Delete %1?<byte value="xd"/>
The entire contact is removed from your file.</source>
        <translation>%1 löschen?<byte value="xd"/>
Der ganze Kontakt wird aus Ihrer Datei entfernt.</translation>
    </message>
    <message>
        <source>Birthdate %1 is not a real date.</source>
        <translation>Das Geburtsdatum %1 ist kein echtes Datum.</translation>
    </message>
    <message>
        <source>Date error</source>
        <translation>Datumsfehler</translation>
    </message>
    <message>
        <source>The address has more lines than the label&apos;s five, so this was left out:
%1</source>
        <translation>Die Adresse hat mehr Zeilen als die fünf des Etiketts, daher wurde dies ausgelassen:
%1</translation>
    </message>
    <message>
        <source>Cannot be greater than %1</source>
        <translation>Darf nicht größer als %1 sein</translation>
    </message>
    <message>
        <source>Enter a number between 1 and %1</source>
        <translation>Geben Sie eine Zahl zwischen 1 und %1 ein</translation>
    </message>
    <message>
        <source>Maximum is %1</source>
        <translation>Höchstens %1</translation>
    </message>
    <message>
        <source>Label position cannot exceed %1</source>
        <translation>Die Etikettenposition darf %1 nicht überschreiten</translation>
    </message>
    <message>
        <source>Use a dash when specifying a range of labels to print.  Examples: 1-%1, %2, %3.  Each number represents a label position on label sheet.</source>
        <translation>Verwenden Sie einen Bindestrich, um einen Bereich zu druckender Etiketten anzugeben.  Beispiele: 1-%1, %2, %3.  Jede Zahl steht für eine Etikettenposition auf dem Bogen.</translation>
    </message>
    <message>
        <source>Include dash for range of labels</source>
        <translation>Bindestrich für einen Etikettenbereich angeben</translation>
    </message>
    <message>
        <source>No more than %1 labels may be printed.  To print an entire sheet, enter 1-%1.</source>
        <translation>Es können höchstens %1 Etiketten gedruckt werden.  Um einen ganzen Bogen zu drucken, geben Sie 1-%1 ein.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>line %1: %2, like %3</source>
        <translation>Zeile %1: %2, wie %3</translation>
    </message>
    <message>
        <source>Lines skipped as duplicates: %1</source>
        <translation>Als Duplikate übersprungene Zeilen: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Lines not imported: %1</source>
        <translation>Nicht importierte Zeilen: %1</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot; stored as &quot;%4&quot;</source>
        <translation>Zeile %1: %2 „%3“ gespeichert als „%4“</translation>
    </message>
    <message>
        <source>Values shortened to fit: %1</source>
        <translation>Zum Einpassen gekürzte Werte: %1</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot;</source>
        <translation>Zeile %1: %2 „%3“</translation>
    </message>
    <message>
        <source> as &quot;%1&quot;</source>
        <translation> als „%1“</translation>
    </message>
    <message>
        <source>Values moved to Notes: %1</source>
        <translation>In die Notizen verschobene Werte: %1</translation>
    </message>
    <message>
        <source>Values left out, no room for them: %1</source>
        <translation>Ausgelassene Werte, kein Platz für sie: %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Lines with a quote never closed, read as written: %1</source>
        <translation>Zeilen mit nie geschlossenem Anführungszeichen, wie geschrieben gelesen: %1</translation>
    </message>
    <message>
        <source>Import cancelled.  %1 contacts were imported before it stopped.</source>
        <translation>Import abgebrochen.  %1 Kontakte wurden importiert, bevor er anhielt.</translation>
    </message>
    <message>
        <source>D O N E !  %1 contacts successfully imported.</source>
        <translation>F E R T I G !  %1 Kontakte erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Columns used: %1.</source>
        <translation>Verwendete Spalten: %1.</translation>
    </message>
    <message>
        <source>Shortened to fit; typed: %1</source>
        <translation>Zum Einpassen gekürzt; eingegeben: %1</translation>
    </message>
    <message>
        <source>Contact Files</source>
        <translation>Kontaktdateien</translation>
    </message>
    <message>
        <source>Data Files</source>
        <translation>Datendateien</translation>
    </message>
    <message>
        <source>vCard Files</source>
        <translation>vCard-Dateien</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>%1 %2 (typed: %3)</source>
        <translation>%1 %2 (eingegeben: %3)</translation>
    </message>
    <message>
        <source>Some parts of the typed address are too long for their fields and were shortened:
%1

The shortened fields are marked; check them before you save.</source>
        <translation>Einige Teile der eingegebenen Adresse sind zu lang für ihre Felder und wurden gekürzt:
%1

Die gekürzten Felder sind markiert; prüfen Sie sie vor dem Speichern.</translation>
    </message>
    <message>
        <source>Not a contact file</source>
        <translation>Keine Kontaktdatei</translation>
    </message>
    <message>
        <source>%1 is not a contact file: %2

The file was not opened and has not been changed.</source>
        <translation>%1 ist keine Kontaktdatei: %2

Die Datei wurde nicht geöffnet und ist unverändert.</translation>
    </message>
    <message>
        <source>it is a device, pipe or socket, not a file on disk.</source>
        <translation>es ist ein Gerät, eine Pipe oder ein Socket, keine Datei auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Input too large</source>
        <translation>Eingabe zu groß</translation>
    </message>
    <message>
        <source>%1 is larger than %2.

The file was not opened and has not been changed.</source>
        <translation>%1 ist größer als %2.

Die Datei wurde nicht geöffnet und ist unverändert.</translation>
    </message>
    <message>
        <source>its first record lacks the field separators and the line end of a contact record.</source>
        <translation>seinem ersten Datensatz fehlen die Feldtrenner und das Zeilenende eines Kontaktdatensatzes.</translation>
    </message>
    <message>
        <source>Journal not applied</source>
        <translation>Journal nicht angewendet</translation>
    </message>
    <message>
        <source>%1 was not applied to %2: it %3. </source>
        <translation>%1 wurde nicht auf %2 angewendet: es %3. </translation>
    </message>
    <message>
        <source>It could not be moved aside (%1), so %2 cannot be changed until it is removed.</source>
        <translation>Es konnte nicht beiseitegelegt werden (%1), daher kann %2 erst geändert werden, wenn es entfernt ist.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>Es wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Unfinished change</source>
        <translation>Unvollendete Änderung</translation>
    </message>
    <message>
        <source>An interrupted change to %1 was undone, but its journal %2 could not be removed (%3), so %1 cannot be changed until it can be.</source>
        <translation>Eine unterbrochene Änderung an %1 wurde rückgängig gemacht, aber ihr Journal %2 konnte nicht entfernt werden (%3); daher kann %1 erst geändert werden, wenn das möglich ist.</translation>
    </message>
    <message>
        <source>An unfinished change to %1 is pending: it is shown as it was before that change, which is undone when the file is next opened where it can be written.</source>
        <translation>Eine unvollendete Änderung an %1 steht aus: die Datei wird gezeigt, wie sie vor dieser Änderung war; die Änderung wird rückgängig gemacht, wenn die Datei das nächste Mal dort geöffnet wird, wo sie geschrieben werden kann.</translation>
    </message>
    <message>
        <source>%1 is not applied to %2: it %3.</source>
        <translation>%1 wird nicht auf %2 angewendet: es %3.</translation>
    </message>
    <message>
        <source>Overflow: %1 would grow beyond %2.</source>
        <translation>Überlauf: %1 würde größer als %2.</translation>
    </message>
    <message>
        <source>Contact file in use</source>
        <translation>Kontaktdatei in Gebrauch</translation>
    </message>
    <message>
        <source>%1 is open in another copy of Zentrova.

Close it there, then open it here again.</source>
        <translation>%1 ist in einer anderen Zentrova-Instanz geöffnet.

Schließen Sie die Datei dort und öffnen Sie sie hier erneut.</translation>
    </message>
    <message>
        <source>File with several names</source>
        <translation>Datei mit mehreren Namen</translation>
    </message>
    <message>
        <source>%1 has %2 names (hard links). If a change to it is interrupted, the next open through any of them undoes the change for you; another user who opens it through another name does not see the unfinished change, and should not change the file until you have opened it again.</source>
        <translation>%1 hat %2 Namen (harte Links). Wird eine Änderung daran unterbrochen, macht das nächste Öffnen über einen davon sie für Sie rückgängig; ein anderer Benutzer, der die Datei über einen anderen Namen öffnet, sieht die unvollendete Änderung nicht und sollte die Datei erst ändern, wenn Sie sie wieder geöffnet haben.</translation>
    </message>
    <message>
        <source>File not found: %1 was removed or replaced while it was open</source>
        <translation>Datei nicht gefunden: %1 wurde entfernt oder ersetzt, während sie geöffnet war</translation>
    </message>
    <message>
        <source>2 GiB (2,147,483,648 bytes), the most a contact file may hold</source>
        <translation>2 GiB (2.147.483.648 Byte), das Höchstmaß einer Kontaktdatei</translation>
    </message>
    <message>
        <source>New contacts file</source>
        <translation>Neue Kontaktdatei</translation>
    </message>
    <message>
        <source>Open contacts file</source>
        <translation>Kontaktdatei öffnen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>writes at byte %1, past the %2 bytes it recorded</source>
        <translation>schreibt bei Byte %1, hinter den %2 Byte, die es festhielt</translation>
    </message>
    <message>
        <source>would lengthen the file from %1 to %2 bytes</source>
        <translation>würde die Datei von %1 auf %2 Byte verlängern</translation>
    </message>
    <message>
        <source>is a symbolic link, not a journal</source>
        <translation>ist ein symbolischer Link, kein Journal</translation>
    </message>
    <message>
        <source>is a folder, not a journal</source>
        <translation>ist ein Ordner, kein Journal</translation>
    </message>
    <message>
        <source>is a pipe (FIFO), not a journal</source>
        <translation>ist eine Pipe (FIFO), kein Journal</translation>
    </message>
    <message>
        <source>is a socket, not a journal</source>
        <translation>ist ein Socket, kein Journal</translation>
    </message>
    <message>
        <source>is a device, not a journal</source>
        <translation>ist ein Gerät, kein Journal</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>was replaced while it was read</source>
        <translation>wurde beim Lesen ersetzt</translation>
    </message>
    <message>
        <source>belongs to another user (user id %1)</source>
        <translation>gehört einem anderen Benutzer (Benutzer-ID %1)</translation>
    </message>
    <message>
        <source>is not a journal</source>
        <translation>ist kein Journal</translation>
    </message>
    <message>
        <source>comes from an earlier version of Zentrova and does not say which file it was written for</source>
        <translation>stammt aus einer früheren Zentrova-Version und sagt nicht, für welche Datei es geschrieben wurde</translation>
    </message>
    <message>
        <source>is the journal of another file</source>
        <translation>ist das Journal einer anderen Datei</translation>
    </message>
    <message>
        <source>does not match the file: it was replaced or changed after the journal was written</source>
        <translation>passt nicht zur Datei: sie wurde ersetzt oder geändert, nachdem das Journal geschrieben wurde</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>alle Namen dafür sind vergeben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is stored as &quot;%3&quot;</source>
        <translation>%1 „%2“ wird als „%3“ gespeichert</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ungültiger Dateiname oder ungültige Dateinummer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Falsche Datensatzlänge</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Falsche Datensatznummer</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Ungültiger Index des Eigenschaftsfelds</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Cancel was selected</source>
        <translation>„Abbrechen“ wurde gewählt</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>it is the same file as the input %1</source>
        <translation>es ist dieselbe Datei wie die Eingabe %1</translation>
    </message>
    <message>
        <source>%1 %2 could not be written: %3.</source>
        <translation>%1 %2 konnte nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>it is a device, pipe or socket, not a regular file</source>
        <translation>es ist ein Gerät, eine Pipe oder ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>End of file.</source>
        <translation>Ende der Datei.</translation>
    </message>
    <message>
        <source>No more contacts</source>
        <translation>Keine weiteren Kontakte</translation>
    </message>
    <message>
        <source>Beginning of file.</source>
        <translation>Anfang der Datei.</translation>
    </message>
    <message>
        <source>Start of file reached</source>
        <translation>Dateianfang erreicht</translation>
    </message>
    <message>
        <source>First name must be %1 characters or less.</source>
        <translation>Der Vorname darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Enter only %1 character for middle initial.</source>
        <translation>Für den zweiten Anfangsbuchstaben nur %1 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Enter last name, %1 characters or less.</source>
        <translation>Nachname eingeben, höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Street address must be %1 characters or less.</source>
        <translation>Die Straße darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Street address2 must be %1 characters or less.</source>
        <translation>Der Adresszusatz darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>City must be %1 characters or less.</source>
        <translation>Der Ort darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Zip Code must be %1 characters or less.</source>
        <translation>Die PLZ darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Country must be %1 characters or less. For example, USA.</source>
        <translation>Das Land darf höchstens %1 Zeichen lang sein. Zum Beispiel USA.</translation>
    </message>
    <message>
        <source>Home Phone must be %1 characters or less.</source>
        <translation>Telefon privat darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Cell Phone must be %1 characters or less.</source>
        <translation>Das Mobiltelefon darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Work Phone must be %1 characters or less.</source>
        <translation>Telefon geschäftlich darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Email address must be %1 characters or less.</source>
        <translation>Die E-Mail-Adresse darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Category must be %1 characters or less.</source>
        <translation>Die Kategorie darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Notes must be %1 characters or less.</source>
        <translation>Die Notizen dürfen höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Email address cannot contain a comma.</source>
        <translation>Die E-Mail-Adresse darf kein Komma enthalten.</translation>
    </message>
    <message>
        <source>Email address cannot contain a space.</source>
        <translation>Die E-Mail-Adresse darf kein Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Email address must contain the &apos;@&apos; character.</source>
        <translation>Die E-Mail-Adresse muss das Zeichen &apos;@&apos; enthalten.</translation>
    </message>
    <message>
        <source>Email address must contain the &apos;.&apos; character.</source>
        <translation>Die E-Mail-Adresse muss das Zeichen &apos;.&apos; enthalten.</translation>
    </message>
    <message>
        <source>State must be 2 character abbreviation.</source>
        <translation>Der Bundesstaat muss eine Abkürzung aus 2 Zeichen sein.</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>No contact chosen</source>
        <translation>Kein Kontakt gewählt</translation>
    </message>
    <message>
        <source>Confirm deletion.</source>
        <translation>Löschen bestätigen.</translation>
    </message>
    <message>
        <source>%1 is a vCard file, open read only: import it into a contacts file (.DAT) to add, change or delete contacts.</source>
        <translation>%1 ist eine vCard-Datei, schreibgeschützt geöffnet: importieren Sie sie in eine Kontaktdatei (.DAT), um Kontakte hinzuzufügen, zu ändern oder zu löschen.</translation>
    </message>
    <message>
        <source>%1 is a CSV file, open read only: import it into a contacts file (.DAT) to add, change or delete contacts.</source>
        <translation>%1 ist eine CSV-Datei, schreibgeschützt geöffnet: importieren Sie sie in eine Kontaktdatei (.DAT), um Kontakte hinzuzufügen, zu ändern oder zu löschen.</translation>
    </message>
    <message>
        <source>The export file</source>
        <translation>Die Exportdatei</translation>
    </message>
    <message>
        <source>D O N E !  A %1 of contacts has been created and stored in your Zentrova folder.  This file is named %2</source>
        <translation>F E R T I G !  Eine %1 mit Kontakten wurde erstellt und in Ihrem Zentrova-Ordner gespeichert.  Die Datei heißt %2</translation>
    </message>
    <message>
        <source>csv file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>vCard file</source>
        <translation>vCard-Datei</translation>
    </message>
    <message>
        <source>No contacts</source>
        <translation>Keine Kontakte</translation>
    </message>
    <message>
        <source>%1: the header line names no column to read contacts from.</source>
        <translation>%1: die Kopfzeile nennt keine Spalte, aus der Kontakte gelesen werden können.</translation>
    </message>
    <message>
        <source>%1: %2; split it into smaller files.</source>
        <translation>%1: %2; teilen Sie sie in kleinere Dateien auf.</translation>
    </message>
    <message>
        <source>it is larger than 2 GiB (2,147,483,648 bytes), the most read</source>
        <translation>sie ist größer als 2 GiB (2.147.483.648 Byte), das Höchstmaß zum Lesen</translation>
    </message>
    <message>
        <source>it holds more than 10,000,000 lines, the most read</source>
        <translation>sie hat mehr als 10.000.000 Zeilen, das Höchstmaß zum Lesen</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Label Position %1</source>
        <translation>Etikettenposition %1</translation>
    </message>
    <message>
        <source>Label starting position cannot exceed ending position.</source>
        <translation>Die Anfangsposition darf nicht hinter der Endposition liegen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Line #2 holds a character a Code 128 barcode cannot carry.  Use letters, digits and the usual signs only.</source>
        <translation>Zeile 2 enthält ein Zeichen, das ein Code-128-Strichcode nicht darstellen kann.  Verwenden Sie nur Buchstaben, Ziffern und die üblichen Zeichen.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>The labels of sheet %1 are too small for a barcode and its text.  Choose a sheet with taller labels.</source>
        <translation>Die Etiketten des Bogens %1 sind zu klein für einen Strichcode und seinen Text.  Wählen Sie einen Bogen mit höheren Etiketten.</translation>
    </message>
    <message>
        <source>Line #2 is too long for its barcode to fit on the label and still scan.  Shorten Line #2 and press Print again.</source>
        <translation>Zeile 2 ist zu lang, als dass ihr Strichcode lesbar auf das Etikett passt.  Kürzen Sie Zeile 2 und drücken Sie erneut „Drucken“.</translation>
    </message>
    <message>
        <source>Barcode too long</source>
        <translation>Strichcode zu lang</translation>
    </message>
    <message>
        <source>No information entered</source>
        <translation>Keine Angaben eingegeben</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Fehlende Angaben</translation>
    </message>
    <message>
        <source>Select Label stock or Envelope</source>
        <translation>Wählen Sie Etikettenbogen oder Umschlag</translation>
    </message>
    <message>
        <source>Media Selection</source>
        <translation>Druckmedium</translation>
    </message>
    <message>
        <source>Select Envelope size</source>
        <translation>Wählen Sie die Umschlaggröße</translation>
    </message>
    <message>
        <source>Select Left-Justified or Centered</source>
        <translation>Wählen Sie Linksbündig oder Zentriert</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Textausrichtung</translation>
    </message>
    <message>
        <source>Leave Lines 1,3,4,5 blank</source>
        <translation>Zeilen 1, 3, 4, 5 leer lassen</translation>
    </message>
    <message>
        <source>First name Search</source>
        <translation>Suche nach Vorname</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name Search</source>
        <translation>Suche nach Nachname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>City Search</source>
        <translation>Suche nach Ort</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State Search</source>
        <translation>Suche nach Bundesstaat</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesstaat</translation>
    </message>
    <message>
        <source>Zip code Search</source>
        <translation>Suche nach PLZ</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Email address Search</source>
        <translation>Suche nach E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Category Search</source>
        <translation>Suche nach Kategorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>The PDF file</source>
        <translation>Die PDF-Datei</translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation>Adressetiketten</translation>
    </message>
    <message>
        <source>Address labels (inkjet)</source>
        <translation>Adressetiketten (Tintenstrahl)</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Versandetiketten</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Absenderetiketten</translation>
    </message>
    <message>
        <source>Mini address labels</source>
        <translation>Mini-Adressetiketten</translation>
    </message>
    <message>
        <source>%1: %2, %3 on an %4 sheet</source>
        <translation>%1: %2, %3 auf einem %4-Bogen</translation>
    </message>
    <message>
        <source>%1: %2, %3 on a %4 sheet</source>
        <translation>%1: %2, %3 auf einem %4-Bogen</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etikett %1</translation>
    </message>
    <message>
        <source>Labels %1-%2</source>
        <translation>Etiketten %1-%2</translation>
    </message>
    <message>
        <source>These lines were too long for their labels even at 6 points and were shortened:

%1</source>
        <translation>Diese Zeilen waren selbst in 6 Punkt zu lang für ihre Etiketten und wurden gekürzt:

%1</translation>
    </message>
    <message>
        <source>Enter the label position [a number between 1 and %1] on which to print.  Example: label position 5 would be %2 of label sheet.  To print multiple labels, enter a range such as %3, %4, etc.  To print an entire sheet, enter 1-%1.</source>
        <translation>Geben Sie die Etikettenposition ein [eine Zahl zwischen 1 und %1], auf die gedruckt wird.  Beispiel: Etikettenposition 5 ist %2 des Etikettenbogens.  Um mehrere Etiketten zu drucken, geben Sie einen Bereich ein, etwa %3, %4 usw.  Um einen ganzen Bogen zu drucken, geben Sie 1-%1 ein.</translation>
    </message>
    <message>
        <source>Enter 1 or range between 1 and %1 on which to print barcodes.  Must begin with 1.  Example: label position 1 would be left-most label on 1st row of label sheet.  To print multiple labels, enter a range such as %2, %3, etc.  To print entire sheet, enter 1-%1.</source>
        <translation>Geben Sie 1 oder einen Bereich zwischen 1 und %1 ein, auf den Strichcodes gedruckt werden.  Er muss mit 1 beginnen.  Beispiel: Etikettenposition 1 ist das linke Etikett der 1. Reihe des Bogens.  Um mehrere Etiketten zu drucken, geben Sie einen Bereich ein, etwa %2, %3 usw.  Um einen ganzen Bogen zu drucken, geben Sie 1-%1 ein.</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>the middle label</source>
        <translation>das mittlere Etikett</translation>
    </message>
    <message>
        <source>the left-most label</source>
        <translation>das linke Etikett</translation>
    </message>
    <message>
        <source>the right-most label</source>
        <translation>das rechte Etikett</translation>
    </message>
    <message>
        <source>label %1 from the left</source>
        <translation>das %1. Etikett von links</translation>
    </message>
    <message>
        <source>%1 on the %2 row</source>
        <translation>%1 in der %2 Reihe</translation>
    </message>
    <message>
        <source>Empty list, no envelopes to print.</source>
        <translation>Leere Liste, keine Umschläge zu drucken.</translation>
    </message>
    <message>
        <source>Contacts file (.DAT)</source>
        <translation>Kontaktdatei (.DAT)</translation>
    </message>
    <message>
        <source>vCard file (.vcf)</source>
        <translation>vCard-Datei (.vcf)</translation>
    </message>
    <message>
        <source>Cards not read</source>
        <translation>Karten nicht gelesen</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened here.

Save your change into the file as it is now? The other program&apos;s changes to other contacts are kept. No leaves your change unsaved.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet wurde.

Ihre Änderung in die Datei in ihrem jetzigen Stand speichern? Die Änderungen des anderen Programms an anderen Kontakten bleiben erhalten. Mit Nein bleibt Ihre Änderung ungespeichert.</translation>
    </message>
    <message>
        <source>File changed by another program</source>
        <translation>Datei von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>%1 has cards that cannot be read. They are kept in the file as they are, but not shown. They begin on these lines: %2.</source>
        <translation>%1 enthält Karten, die nicht gelesen werden können. Sie bleiben unverändert in der Datei, werden aber nicht angezeigt. Sie beginnen in diesen Zeilen: %2.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while it was open here, so nothing was saved over those changes. Open the file again to see them, then make your change again.</source>
        <translation>%1 wurde von einem anderen Programm geändert, während es hier geöffnet war; deshalb wurde nichts über diese Änderungen gespeichert. Öffnen Sie die Datei erneut, um sie zu sehen, und nehmen Sie Ihre Änderung dann noch einmal vor.</translation>
    </message>
    <message>
        <source>Enter last name.</source>
        <translation>Nachname eingeben.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>frmBirthdays</name>
    <message>
        <source>Birthday reminder</source>
        <translation>Geburtstagserinnerung</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation>Tage bis dahin</translation>
    </message>
    <message>
        <source>One birthday is coming up in the next %1 days</source>
        <translation>Ein Geburtstag steht in den nächsten %1 Tagen bevor</translation>
    </message>
    <message>
        <source>%1 birthdays are coming up in the next %2 days</source>
        <translation>%1 Geburtstage stehen in den nächsten %2 Tagen bevor</translation>
    </message>
</context>
<context>
    <name>frmEdDelViewContact</name>
    <message>
        <source>Contact Information</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Select Contact</source>
        <translation>Kontakt wählen</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>Jump to first contact in file</source>
        <translation>Zum ersten Kontakt der Datei</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Vorheriger Kontakt</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Nächster Kontakt</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Jump to last contact in file</source>
        <translation>Zum letzten Kontakt der Datei</translation>
    </message>
    <message>
        <source>Choose the contact from the list to change it.</source>
        <translation>Wählen Sie den Kontakt in der Liste, um ihn zu ändern.</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation>Änderungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>Kontakt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>Eti&amp;kett drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>Pe&amp;ople Finder</source>
        <translation>&amp;Personensuche</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>PL&amp;Z-Suche</translation>
    </message>
    <message>
        <source>Look up Zip Code</source>
        <translation>PLZ nachschlagen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Über Zentrova</translation>
    </message>
    <message>
        <source>Notes are limited to 80 characters</source>
        <translation>Notizen sind auf 80 Zeichen begrenzt</translation>
    </message>
</context>
<context>
    <name>frmLMAbout</name>
    <message>
        <source>About Zentrova</source>
        <translation>Über Zentrova</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Zentrova prints mailing labels on the common Letter and A4 label sheets (Avery 5160 and 8160 among them), return-address labels on 80-up sheets (Avery 5167), envelopes in seven sizes and Code 128 barcode labels from the lines you type, and keeps a contacts file from which it prints labels, a contacts report and contact detail pages.</source>
        <translation>Zentrova druckt Adressetiketten auf den üblichen Letter- und A4-Etikettenbögen (darunter Avery 5160 und 8160), Absenderetiketten auf Bögen mit 80 Etiketten (Avery 5167), Umschläge in sieben Größen und Code-128-Strichcode-Etiketten aus den eingegebenen Zeilen, und führt eine Kontaktdatei, aus der es Etiketten, einen Kontaktbericht und Kontaktdatenblätter druckt.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. Print a test sheet on plain paper before printing on label stock or envelopes. Keep a copy of your contacts files.</source>
        <translation>Dieses Programm wird ohne jede Gewährleistung bereitgestellt, so wie es ist. Drucken Sie eine Probeseite auf Normalpapier, bevor Sie auf Etikettenbögen oder Umschläge drucken. Bewahren Sie eine Kopie Ihrer Kontaktdateien auf.</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>Lizenz: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmLMExport</name>
    <message>
        <source>Export Contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>Zentrova</source>
        <translation>Zentrova</translation>
    </message>
    <message>
        <source>&amp;Export contacts to comma separated values (.csv) file</source>
        <translation>Kontakte in eine Datei mit &amp;kommagetrennten Werten (.csv) exportieren</translation>
    </message>
    <message>
        <source>Creates and stores a csv file of contacts, with file name of: ZTVC_filename.csv</source>
        <translation>Erstellt und speichert eine CSV-Datei der Kontakte mit dem Dateinamen: ZTVC_filename.csv</translation>
    </message>
    <message>
        <source>Export contacts &amp;to text (.txt) file</source>
        <translation>Kontakte in eine &amp;Textdatei (.txt) exportieren</translation>
    </message>
    <message>
        <source>Creates and stores a text file of contacts, with file name of: ZTVT_filename.txt</source>
        <translation>Erstellt und speichert eine Textdatei der Kontakte mit dem Dateinamen: ZTVT_filename.txt</translation>
    </message>
    <message>
        <source>Export contacts to &amp;vCard (.vcf) file</source>
        <translation>Kontakte in eine &amp;vCard-Datei (.vcf) exportieren</translation>
    </message>
    <message>
        <source>Creates and stores a vCard file of contacts, with file name of: ZTVV_filename.vcf</source>
        <translation>Erstellt und speichert eine vCard-Datei der Kontakte mit dem Dateinamen: ZTVV_filename.vcf</translation>
    </message>
    <message>
        <source>Write the .csv file in the &amp;Windows-1252 code page (for older programs)</source>
        <translation>Die .csv-Datei in der Codepage &amp;Windows-1252 schreiben (für ältere Programme)</translation>
    </message>
    <message>
        <source>Without it the .csv file is UTF-8, as current spreadsheet and address book programs read it</source>
        <translation>Sonst ist die .csv-Datei UTF-8, wie aktuelle Tabellen- und Adressbuchprogramme sie lesen</translation>
    </message>
    <message>
        <source>C&amp;reate export file</source>
        <translation>Exportdatei &amp;erstellen</translation>
    </message>
    <message>
        <source>Creates selected export file and stores in application&apos;s folder</source>
        <translation>Erstellt die gewählte Exportdatei und speichert sie im Programmordner</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Über Zentrova</translation>
    </message>
    <message>
        <source>Select type of export file to create, Comma Separated Values (csv), Text (txt) or vCard (vcf).
Export file will contain First Name, Middle Initial, Last Name, Street Address1,
Street Address 2, City, State, Zip Code, Country, Home Phone, Cell Phone,
Work Phone, Email Address, Birthdate, Category, and Notes.
The export file will be stored in your Zentrova folder.</source>
        <translation>Wählen Sie die Art der Exportdatei: kommagetrennte Werte (csv), Text (txt) oder vCard (vcf).
Die Exportdatei enthält Vorname, zweiten Anfangsbuchstaben, Nachname, Straße,
Adresszusatz, Ort, Bundesstaat, PLZ, Land, Telefon privat, Mobiltelefon,
Telefon geschäftlich, E-Mail-Adresse, Geburtsdatum, Kategorie und Notizen.
Die Exportdatei wird in Ihrem Zentrova-Ordner gespeichert.</translation>
    </message>
</context>
<context>
    <name>frmLMImport</name>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>&amp;Open csv file</source>
        <translation>CSV-Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Über Zentrova</translation>
    </message>
    <message>
        <source>First, download contacts (as a csv file) from your email provider or other source, and save to PC.
When ready, click &apos;Open csv file&apos; to select the file to import.  Click &apos;Import&apos; to begin importing.</source>
        <translation>Laden Sie zuerst die Kontakte (als CSV-Datei) bei Ihrem E-Mail-Anbieter oder einer anderen Quelle herunter und speichern Sie sie auf dem PC.
Klicken Sie dann auf „CSV-Datei öffnen“, um die Datei zu wählen.  Klicken Sie auf „Importieren“, um den Import zu beginnen.</translation>
    </message>
</context>
<context>
    <name>frmLMaker</name>
    <message>
        <source>Zentrova</source>
        <translation>Zentrova</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>Line #1:</source>
        <translation>Zeile 1:</translation>
    </message>
    <message>
        <source>Line #2:</source>
        <translation>Zeile 2:</translation>
    </message>
    <message>
        <source>Line #3:</source>
        <translation>Zeile 3:</translation>
    </message>
    <message>
        <source>Line #4:</source>
        <translation>Zeile 4:</translation>
    </message>
    <message>
        <source>Line #5:</source>
        <translation>Zeile 5:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Druckmedium</translation>
    </message>
    <message>
        <source>&amp;Label stock</source>
        <translation>&amp;Etikettenbogen</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Etikettenbogen</translation>
    </message>
    <message>
        <source>Filter sheets</source>
        <translation>Bögen filtern</translation>
    </message>
    <message>
        <source>E&amp;nvelope</source>
        <translation>&amp;Umschlag</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Po&amp;rtrait</source>
        <translation>H&amp;ochformat</translation>
    </message>
    <message>
        <source>Land&amp;scape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Textausrichtung</translation>
    </message>
    <message>
        <source>Left-&amp;Justified</source>
        <translation>&amp;Linksbündig</translation>
    </message>
    <message>
        <source>Cen&amp;tered</source>
        <translation>Zentr&amp;iert</translation>
    </message>
    <message>
        <source>Select Envelope Size</source>
        <translation>Umschlaggröße wählen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>If checked, will print envelope in bold</source>
        <translation>Wenn markiert, wird der Umschlag fett gedruckt</translation>
    </message>
    <message>
        <source>No. of indents (Left margin)  ---&gt;</source>
        <translation>Anzahl Einzüge (linker Rand)  ---&gt;</translation>
    </message>
    <message>
        <source>No. of pad rows (Top margin):</source>
        <translation>Anzahl Leerzeilen (oberer Rand):</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dru&amp;cken</translation>
    </message>
    <message>
        <source>Prints 80 return address labels on one sheet (Avery 5167)</source>
        <translation>Druckt 80 Absenderetiketten auf einen Bogen (Avery 5167)</translation>
    </message>
    <message>
        <source>Clear For&amp;m</source>
        <translation>For&amp;mular leeren</translation>
    </message>
    <message>
        <source>Barco&amp;de Labels</source>
        <translation>Strichcode-Etiketten (&amp;Y)</translation>
    </message>
    <message>
        <source>Prints barcodes on standard 1 inch x 2 5/8 inch labels (30 labels/sheet)</source>
        <translation>Druckt Strichcodes auf Standardetiketten 1 Zoll x 2 5/8 Zoll (30 Etiketten/Bogen)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Add Contact</source>
        <translation>Kontakt hinzuf&amp;ügen</translation>
    </message>
    <message>
        <source>Add a new contact to file</source>
        <translation>Einen neuen Kontakt in die Datei aufnehmen</translation>
    </message>
    <message>
        <source>F&amp;ind Contact</source>
        <translation>Kontakt &amp;suchen</translation>
    </message>
    <message>
        <source>Retrieve a contact from file</source>
        <translation>Einen Kontakt aus der Datei holen</translation>
    </message>
    <message>
        <source>Pe&amp;ople Finder</source>
        <translation>&amp;Personensuche</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>PL&amp;Z-Suche</translation>
    </message>
    <message>
        <source>Look up Zip Code</source>
        <translation>PLZ nachschlagen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>Kon&amp;takte</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Enable Birthday Reminders</source>
        <translation>Geburtstagserinnerungen einschalten</translation>
    </message>
    <message>
        <source>Disable Birthday Reminders</source>
        <translation>Geburtstagserinnerungen ausschalten</translation>
    </message>
    <message>
        <source>Return Address Labels</source>
        <translation>Absenderetiketten</translation>
    </message>
    <message>
        <source>State Abbreviations</source>
        <translation>Abkürzungen der Bundesstaaten</translation>
    </message>
    <message>
        <source>Barcode Labels</source>
        <translation>Strichcode-Etiketten</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Edit Contact</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>Find Contact</source>
        <translation>Kontakt suchen</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <source>Search Contacts</source>
        <translation>Kontakte durchsuchen</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>&amp;One Contact</source>
        <translation>Einzel&amp;ner Kontakt</translation>
    </message>
    <message>
        <source>&amp;All Contacts</source>
        <translation>Alle &amp;Kontakte</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Über Zentrova</translation>
    </message>
    <message>
        <source>Print ret&amp;urn address</source>
        <translation>Absenderan&amp;gabe drucken</translation>
    </message>
    <message>
        <source>If checked, prints the return address saved in File &gt; Settings in the envelope&apos;s top-left corner</source>
        <translation>Wenn aktiviert, wird die unter Datei &gt; Einstellungen gespeicherte Absenderadresse oben links auf den Umschlag gedruckt</translation>
    </message>
</context>
<context>
    <name>frmNewContact</name>
    <message>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Saves contact to file</source>
        <translation>Speichert den Kontakt in der Datei</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>&amp;People Finder</source>
        <translation>&amp;Personensuche</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>PL&amp;Z-Suche</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Über Zentrova</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Home country:</source>
        <translation>&amp;Heimatland:</translation>
    </message>
    <message>
        <source>Addresses in the home country print without a country line; every other address ends with its country&apos;s name.</source>
        <translation>Adressen im Heimatland werden ohne Länderzeile gedruckt; jede andere Adresse endet mit dem Namen ihres Landes.</translation>
    </message>
    <message>
        <source>Printer alignment</source>
        <translation>Druckerausrichtung</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>&amp;Millimetres</source>
        <translation>&amp;Millimeter</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <source>Move &amp;right by:</source>
        <translation>Nach &amp;rechts verschieben um:</translation>
    </message>
    <message>
        <source>Move right by</source>
        <translation>Nach rechts verschieben um</translation>
    </message>
    <message>
        <source>Move &amp;down by:</source>
        <translation>Nach &amp;unten verschieben um:</translation>
    </message>
    <message>
        <source>Move down by</source>
        <translation>Nach unten verschieben um</translation>
    </message>
    <message>
        <source>Stretch &amp;across by:</source>
        <translation>In der &amp;Breite strecken um:</translation>
    </message>
    <message>
        <source>Stretch across by</source>
        <translation>In der Breite strecken um</translation>
    </message>
    <message>
        <source>Stretch do&amp;wn by:</source>
        <translation>In der H&amp;öhe strecken um:</translation>
    </message>
    <message>
        <source>Stretch down by</source>
        <translation>In der Höhe strecken um</translation>
    </message>
    <message>
        <source>Print alignment &amp;sheet</source>
        <translation>Ausrichtungsbo&amp;gen drucken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Re&amp;turn address:</source>
        <translation>Absender&amp;adresse:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Return address, line 1</source>
        <translation>Absenderadresse, Zeile 1</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Return address, line 2</source>
        <translation>Absenderadresse, Zeile 2</translation>
    </message>
    <message>
        <source>Town, region and postcode</source>
        <translation>Ort, Region und Postleitzahl</translation>
    </message>
    <message>
        <source>Return address, line 3</source>
        <translation>Absenderadresse, Zeile 3</translation>
    </message>
    <message>
        <source>Country (when sent from abroad)</source>
        <translation>Land (bei Versand aus dem Ausland)</translation>
    </message>
    <message>
        <source>Return address, line 4</source>
        <translation>Absenderadresse, Zeile 4</translation>
    </message>
    <message>
        <source>Printed small in an envelope&apos;s top-left corner when Print return address is checked. Return address labels offer its first three lines.</source>
        <translation>Wird klein oben links auf den Umschlag gedruckt, wenn „Absenderangabe drucken“ aktiviert ist. Absenderetiketten bieten ihre ersten drei Zeilen an.</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Kein Drucker installiert</translation>
    </message>
    <message>
        <source>Measure from the paper&apos;s left and top edges to the centre of each cross: it should lie exactly as far in as printed beside it. Subtract what it lies too far right or down from the offsets (add what it lies too far left or up) and print again until the crosses lie true and the outlines lie on the labels.</source>
        <translation>Messen Sie vom linken und oberen Papierrand bis zur Mitte jedes Kreuzes: sie sollte genau so weit innen liegen, wie daneben gedruckt ist. Ziehen Sie ab, was sie zu weit rechts oder unten liegt, von den Verschiebungen ab (addieren Sie, was sie zu weit links oder oben liegt), und drucken Sie erneut, bis die Kreuze stimmen und die Umrisse auf den Etiketten liegen.</translation>
    </message>
</context>
<context>
    <name>frmViewAll</name>
    <message>
        <source>All Contacts</source>
        <translation>Alle Kontakte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>&amp;Last name</source>
        <translation>&amp;Nachname</translation>
    </message>
    <message>
        <source>C&amp;ity</source>
        <translation>O&amp;rt</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>Bundes&amp;land</translation>
    </message>
    <message>
        <source>&amp;Zip code</source>
        <translation>&amp;PLZ</translation>
    </message>
    <message>
        <source>Email &amp;address</source>
        <translation>E-&amp;Mail-Adresse</translation>
    </message>
    <message>
        <source>Ca&amp;tegory</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>&amp;View all contacts without searching</source>
        <translation>Alle Kontakte ohne Suche an&amp;zeigen</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Sort &amp;by first name</source>
        <translation>Nach Vornamen sor&amp;tieren</translation>
    </message>
    <message>
        <source>S&amp;ort by last name</source>
        <translation>Nach Nachnamen s&amp;ortieren</translation>
    </message>
    <message>
        <source>Double-click contact to view or edit details</source>
        <translation>Doppelklick auf einen Kontakt zeigt oder ändert die Details</translation>
    </message>
    <message>
        <source>New sea&amp;rch</source>
        <translation>Neue &amp;Suche</translation>
    </message>
    <message>
        <source>Choose another search; the list stays until Get report</source>
        <translation>Eine andere Suche wählen; die Liste bleibt bis zu „Bericht erstellen“</translation>
    </message>
    <message>
        <source>&amp;Get report</source>
        <translation>Bericht &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Print labels</source>
        <translation>Etiketten dr&amp;ucken</translation>
    </message>
    <message>
        <source>Print a label for each contact in list</source>
        <translation>Für jeden Kontakt der Liste ein Etikett drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Über Zentrova</translation>
    </message>
    <message>
        <source>First na&amp;me</source>
        <translation>&amp;Vorname</translation>
    </message>
    <message>
        <source>Print e&amp;nvelopes</source>
        <translation>Umschlä&amp;ge drucken</translation>
    </message>
    <message>
        <source>Print an envelope for each contact in list</source>
        <translation>Für jeden Kontakt der Liste einen Umschlag drucken</translation>
    </message>
    <message>
        <source>Envelope Preview</source>
        <translation>Umschlag-Vorschau</translation>
    </message>
</context>
</TS>
