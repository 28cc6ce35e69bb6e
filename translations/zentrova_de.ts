<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
