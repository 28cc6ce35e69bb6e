<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessible</name>
    <message>
        <source>Envelope size</source>
        <translation>Format d&apos;enveloppe</translation>
    </message>
    <message>
        <source>The envelope Print prints on</source>
        <translation>L&apos;enveloppe sur laquelle Imprimer imprime</translation>
    </message>
    <message>
        <source>Lists only the sheets whose name or description holds the typed text</source>
        <translation>Ne liste que les planches dont le nom ou la description contient le texte saisi</translation>
    </message>
    <message>
        <source>The print column every line starts at</source>
        <translation>La colonne d&apos;impression où commence chaque ligne</translation>
    </message>
    <message>
        <source>Blank lines printed before the first line</source>
        <translation>Lignes vides imprimées avant la première ligne</translation>
    </message>
    <message>
        <source>Contacts file path</source>
        <translation>Chemin du fichier de contacts</translation>
    </message>
    <message>
        <source>Contacts file title</source>
        <translation>Titre du fichier de contacts</translation>
    </message>
    <message>
        <source>Select Contact</source>
        <translation>Choisir un contact</translation>
    </message>
    <message>
        <source>The contact to show; Alt+Down opens the list</source>
        <translation>Le contact affiché ; Alt+Bas ouvre la liste</translation>
    </message>
    <message>
        <source>First contact</source>
        <translation>Premier contact</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Contact précédent</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Contact suivant</translation>
    </message>
    <message>
        <source>Last contact</source>
        <translation>Dernier contact</translation>
    </message>
    <message>
        <source>State abbreviations</source>
        <translation>Abréviations des États</translation>
    </message>
    <message>
        <source>Column headings</source>
        <translation>En-têtes de colonnes</translation>
    </message>
    <message>
        <source>Name, City, State, Zip, Home phone, Cell phone, Email address</source>
        <translation>Nom, ville, État, code postal, téléphone domicile, portable, adresse e-mail</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>One contact a row, read with its columns; Enter or a double-click shows the contact</source>
        <translation>Un contact par ligne, lu avec ses colonnes ; Entrée ou un double-clic affiche le contact</translation>
    </message>
    <message>
        <source>File to import</source>
        <translation>Fichier à importer</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Rapport d&apos;importation</translation>
    </message>
    <message>
        <source>What the import read, added and left out, one line each</source>
        <translation>Ce que l&apos;importation a lu, ajouté et écarté, une ligne chacun</translation>
    </message>
    <message>
        <source>Coming birthdays</source>
        <translation>Anniversaires à venir</translation>
    </message>
    <message>
        <source>One birthday a row: reminder, date and days ahead</source>
        <translation>Un anniversaire par ligne : rappel, date et jours restants</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Label preview</source>
        <translation>Aperçu de l&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>ContactFieldsForm</name>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Middle Initial:</source>
        <translation>Initiale du 2e prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Street Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>For help in finding address, click &apos;People Finder&apos;</source>
        <translation>Pour trouver une adresse, cliquez sur « Annuaire »</translation>
    </message>
    <message>
        <source>Additional Street Info/Apt:</source>
        <translation>Complément d&apos;adresse/Appt :</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Look up State abbreviations</source>
        <translation>Consulter les abréviations des États</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>For help in finding Zip Code, click &apos;Zip Code Finder&apos;</source>
        <translation>Pour trouver un code postal, cliquez sur « Recherche de code postal »</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Tél. domicile :</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Tél. portable :</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Tél. travail :</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Birthdate (MM/DD/YYYY):</source>
        <translation>Date de naissance (MM/JJ/AAAA) :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Enter one or more categories, separated by a semicolon, to include this contact in subset(s).  Example: Christmas;Golf;Customers</source>
        <translation>Saisissez une ou plusieurs catégories, séparées par un point-virgule, pour inclure ce contact dans des sous-ensembles.  Exemple : Noël;Golf;Clients</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Notes are limited to 80 characters.</source>
        <translation>Les notes sont limitées à 80 caractères.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>print typed lines on positions of a label sheet</source>
        <translation>imprimer des lignes saisies sur des positions d&apos;une planche d&apos;étiquettes</translation>
    </message>
    <message>
        <source>list the birthday reminders opening a contact file would show</source>
        <translation>lister les rappels d&apos;anniversaire qu&apos;afficherait l&apos;ouverture d&apos;un fichier de contacts</translation>
    </message>
    <message>
        <source>  One line per contact whose birthday is 1 to 15 days ahead (reminders on for the contact).</source>
        <translation>  Une ligne par contact dont l&apos;anniversaire tombe dans 1 à 15 jours (rappels activés pour le contact).</translation>
    </message>
    <message>
        <source>print contacts of a contact file field by field</source>
        <translation>afficher les contacts d&apos;un fichier de contacts champ par champ</translation>
    </message>
    <message>
        <source>  Record N (numbered from 1), or every record, as its sixteen named fields.</source>
        <translation>  L&apos;enregistrement N (numéroté à partir de 1), ou chaque enregistrement, en ses seize champs nommés.</translation>
    </message>
    <message>
        <source>print the detail page of one contact of a data file</source>
        <translation>imprimer la page de détail d&apos;un contact d&apos;un fichier de données</translation>
    </message>
    <message>
        <source>  N is the contact&apos;s record number in the file, from 1. Each copy is one page.</source>
        <translation>  N est le numéro d&apos;enregistrement du contact dans le fichier, à partir de 1. Chaque copie est une page.</translation>
    </message>
    <message>
        <source>print typed lines on an envelope</source>
        <translation>imprimer des lignes saisies sur une enveloppe</translation>
    </message>
    <message>
        <source>  S is the envelope size as listed in the window: 1 #10, 2 #6 3/4, 3 #A2, 4 #A7, 5 #A8, 6 #A10,
  7 Custom. --left and --top replace the size&apos;s margins (print column, blank lines): 1 to 108
  and 0 to 45, or 99 and 71 with --portrait, which keep the address on the letter page.
  --printer-model prints as that make and model would: some take envelopes on the #10 paper size.
  --return-address prints the return address saved in the Settings window in the top-left corner.</source>
        <translation>  S est le format d&apos;enveloppe de la liste de la fenêtre : 1 #10, 2 #6 3/4, 3 #A2, 4 #A7, 5 #A8, 6 #A10,
  7 Personnalisé. --left et --top remplacent les marges du format (colonne d&apos;impression, lignes vides) :
  1 à 108 et 0 à 45, ou 99 et 71 avec --portrait, qui gardent l&apos;adresse sur la page Letter.
  --printer-model imprime comme le ferait ce modèle : certains prennent les enveloppes au format #10.
  --return-address imprime l&apos;adresse de l&apos;expéditeur enregistrée dans les Paramètres en haut à gauche.</translation>
    </message>
    <message>
        <source>print a Code 128 barcode with its text on positions of a label sheet</source>
        <translation>imprimer un code-barres Code 128 avec son texte sur des positions d&apos;une planche d&apos;étiquettes</translation>
    </message>
    <message>
        <source>  P is a position or a range that begins with 1, such as 1-3 or 1-30. NAME: see zentrova sheets.</source>
        <translation>  P est une position ou une plage qui commence par 1, comme 1-3 ou 1-30. NAME : voir zentrova sheets.</translation>
    </message>
    <message>
        <source>print a sheet of return-address labels (80 on the 80-up sheet)</source>
        <translation>imprimer une planche d&apos;étiquettes d&apos;expéditeur (80 sur la planche de 80)</translation>
    </message>
    <message>
        <source>list the label sheets the print commands know</source>
        <translation>lister les planches d&apos;étiquettes que connaissent les commandes d&apos;impression</translation>
    </message>
    <message>
        <source>  One sheet a line: name, paper, labels a sheet, label size in mm and in inches, description,
  separated by TAB. Built-in products first, then those of the system&apos;s label-template files.</source>
        <translation>  Une planche par ligne : nom, papier, étiquettes par planche, taille d&apos;étiquette en mm et en pouces,
  description, séparés par TAB. Les produits intégrés d&apos;abord, puis ceux des modèles d&apos;étiquettes du
  système.</translation>
    </message>
    <message>
        <source>list the contacts of a contact file as the list window shows them</source>
        <translation>lister les contacts d&apos;un fichier de contacts comme les montre la fenêtre de liste</translation>
    </message>
    <message>
        <source>  One row per contact, in the window&apos;s order, its seven fields separated by TAB, then
  &quot;Contacts Found = N&quot;. FIELD is one of first, last, city, state, zip, email, category; the
  search lists the contacts whose field contains TEXT (letter case ignored, except for zip).
  A vCard or CSV file is read as it is, every value whole, and nothing is written to it.</source>
        <translation>  Une ligne par contact, dans l&apos;ordre de la fenêtre, ses sept champs séparés par TAB, puis
  &quot;Contacts Found = N&quot;. FIELD est first, last, city, state, zip, email ou category ; la recherche
  liste les contacts dont le champ contient TEXT (sans tenir compte de la casse, sauf pour zip).
  Un fichier vCard ou CSV est lu tel quel, chaque valeur entière, et rien n&apos;y est écrit.</translation>
    </message>
    <message>
        <source>print the contacts report of the listed contacts</source>
        <translation>imprimer le rapport des contacts listés</translation>
    </message>
    <message>
        <source>  The landscape report of the list window&apos;s File &gt; Print; each copy is a document.</source>
        <translation>  Le rapport à l&apos;italienne de Fichier &gt; Imprimer de la fenêtre de liste ; chaque copie est un document.</translation>
    </message>
    <message>
        <source>print a label for each listed contact on label sheets</source>
        <translation>imprimer une étiquette pour chaque contact listé sur des planches d&apos;étiquettes</translation>
    </message>
    <message>
        <source>  The address block of each contact, across then down from label N of the first sheet (1 when not
  given; 1 to the sheet&apos;s labels), then on from the first label of each next sheet (the sheet as for
  labels when not given). A line too long breaks at a blank onto a spare line, then the block is
  set smaller down to 6 pt; only then is a line shortened with &quot;…&quot;, and every label shortened
  is named on standard error. --strict makes a shortening an error: nothing is printed.
  --progress shows how many sheets are done on standard error.</source>
        <translation>  Le bloc d&apos;adresse de chaque contact, en travers puis vers le bas à partir de l&apos;étiquette N de la
  première planche (1 si non donnée ; de 1 au nombre d&apos;étiquettes), puis dès la première étiquette de
  chaque planche suivante (la planche comme pour labels si non donnée). Une ligne trop longue passe à
  une ligne libre à un blanc, puis le bloc est imprimé plus petit jusqu&apos;à 6 pt ; alors seulement une
  ligne est raccourcie avec &quot;…&quot;, et chaque étiquette raccourcie est nommée sur la sortie d&apos;erreur.
  --strict fait d&apos;un raccourcissement une erreur : rien n&apos;est imprimé.
  --progress indique sur la sortie d&apos;erreur combien de planches sont faites.</translation>
    </message>
    <message>
        <source>print an envelope for each listed contact</source>
        <translation>imprimer une enveloppe pour chaque contact listé</translation>
    </message>
    <message>
        <source>  One envelope a page, in landscape on the envelope&apos;s own paper size, the contact&apos;s address block
  in the address area right of and below the middle. S as for envelope: 1 #10, 2 #6 3/4, 3 #A2,
  4 #A7, 5 #A8, 6 #A10, 7 Custom (a letter page). --return-address prints the return address
  saved in the Settings window in the top-left corner, smaller.</source>
        <translation>  Une enveloppe par page, à l&apos;italienne au format de l&apos;enveloppe, le bloc d&apos;adresse du contact dans
  la zone d&apos;adresse à droite et sous le milieu. S comme pour envelope : 1 #10, 2 #6 3/4, 3 #A2,
  4 #A7, 5 #A8, 6 #A10, 7 Personnalisé (une page Letter). --return-address imprime l&apos;adresse de
  l&apos;expéditeur enregistrée dans les Paramètres en haut à gauche, plus petite.</translation>
    </message>
    <message>
        <source>split typed label lines into the parts of a new contact</source>
        <translation>découper des lignes d&apos;étiquette saisies en parties d&apos;un nouveau contact</translation>
    </message>
    <message>
        <source>  Prints the nine parts (first name, middle initial, last name, street 1 and 2, city, state, zip
  and country), one a line, as the Add Contact command fills them in. Line 1 must contain a space.</source>
        <translation>  Affiche les neuf parties (prénom, initiale, nom, rue 1 et 2, ville, État, code postal et pays),
  une par ligne, comme la commande Ajouter un contact les remplit. La ligne 1 doit contenir une espace.</translation>
    </message>
    <message>
        <source>append the contacts of a CSV or vCard file to a contact file</source>
        <translation>ajouter les contacts d&apos;un fichier CSV ou vCard à un fichier de contacts</translation>
    </message>
    <message>
        <source>  INPUT is a CSV file from an e-mail service or address book, this program&apos;s own export, or a
  vCard file. Contacts already on file are left out. --reminders sets the reminder flag the
  new records carry (else the file&apos;s own); --progress reports lines read on standard error.
  The import report (duplicates, values shortened or moved to Notes, unreadable lines) follows
  the count; --report writes all of it to REPORT.txt.</source>
        <translation>  INPUT est un fichier CSV d&apos;un service de messagerie ou d&apos;un carnet d&apos;adresses, l&apos;export propre de ce
  programme, ou un fichier vCard. Les contacts déjà présents sont omis. --reminders fixe le rappel des
  nouveaux enregistrements (sinon celui du fichier) ; --progress indique les lignes lues sur la sortie
  d&apos;erreur. Le rapport d&apos;import (doublons, valeurs raccourcies ou déplacées dans les Notes, lignes
  illisibles) suit le total ; --report l&apos;écrit entier dans REPORT.txt.</translation>
    </message>
    <message>
        <source>zentrova COMMAND --help explains a command. A word that begins with -- is an option (an unknown
one is refused); after a lone -- every word is a file or a line, also one that begins with --.
The print commands write a PDF file (--pdf) or print to a print queue (--printer), moved and
stretched as that printer&apos;s alignment in the Settings window says; an unknown queue is refused.
Exit codes: 0 done, 1 failed (input/output, printer), 2 input refused (the reason is on standard error).</source>
        <translation>zentrova COMMANDE --help explique une commande. Un mot qui commence par -- est une option (une option
inconnue est refusée) ; après un -- seul, chaque mot est un fichier ou une ligne, même s&apos;il commence
par --. Les commandes d&apos;impression écrivent un fichier PDF (--pdf) ou impriment dans une file
d&apos;impression (--printer), décalées et étirées selon l&apos;alignement de cette imprimante dans les
Paramètres ; une file inconnue est refusée.
Codes de sortie : 0 fait, 1 échec (entrée/sortie, imprimante), 2 entrée refusée (la raison est sur la
sortie d&apos;erreur).</translation>
    </message>
    <message>
        <source>Zentrova prints mailing labels and envelopes and keeps a contacts file.</source>
        <translation>Zentrova imprime des étiquettes d&apos;adresse et des enveloppes et tient un fichier de contacts.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>start the window</source>
        <translation>ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>write every contact of a contacts, vCard or CSV file to an export file</source>
        <translation>écrire chaque contact d&apos;un fichier de contacts, vCard ou CSV dans un fichier d&apos;export</translation>
    </message>
    <message>
        <source>  Writes ZTVC_NAME.csv, ZTVT_NAME.txt or ZTVV_NAME.vcf (NAME: the file&apos;s name without .DAT, .vcf
  or .csv) into the Zentrova folder, or into DIR. An earlier file of that name is replaced. The
  .csv file is UTF-8 with a byte-order mark unless --encoding windows-1252 asks for the old code page.</source>
        <translation>  Écrit ZTVC_NAME.csv, ZTVT_NAME.txt ou ZTVV_NAME.vcf (NAME : le nom du fichier sans .DAT, .vcf ou
  .csv) dans le dossier Zentrova, ou dans DIR. Un fichier antérieur du même nom est remplacé. Le
  fichier .csv est en UTF-8 avec une marque d&apos;ordre des octets, sauf si --encoding windows-1252
  demande l&apos;ancienne page de codes.</translation>
    </message>
    <message>
        <source>  P is one position (1 to the sheet&apos;s labels) or a range such as 4-9. NAME is a sheet of
  zentrova sheets; without it, the sheet last chosen in the window, else 5160 where Letter is the
  paper and L7160 where A4 is. A line too long for its label (4 pt clear of its right edge) is
  set smaller down to 6 pt; only then is it shortened with &quot;…&quot;, and every label shortened is
  named on standard error. --strict makes a shortening an error: nothing is printed.</source>
        <translation>  P est une position (1 au nombre d&apos;étiquettes de la planche) ou une plage comme 4-9. NAME est une
  planche de zentrova sheets ; sans lui, la dernière planche choisie dans la fenêtre, sinon 5160 là
  où le papier est Letter et L7160 là où il est A4. Une ligne trop longue pour son étiquette (4 pt
  du bord droit) est réduite jusqu&apos;à 6 pt ; ensuite seulement elle est raccourcie avec &quot;…&quot;, et
  chaque étiquette raccourcie est nommée sur la sortie d&apos;erreur. --strict fait d&apos;un raccourci une
  erreur : rien n&apos;est imprimé.</translation>
    </message>
    <message>
        <source>  Every label of the sheet (5167 when not given) carries the same three lines. A line too long
  breaks at a blank onto a spare line, then the block is set smaller down to 6 pt; only then is
  a line shortened with &quot;…&quot;, and the labels shortened are named on standard error. --strict
  makes a shortening an error: nothing is printed.</source>
        <translation>  Chaque étiquette de la planche (5167 si aucune n&apos;est donnée) porte les trois mêmes lignes. Une
  ligne trop longue passe à une ligne libre à un espace, puis le bloc est réduit jusqu&apos;à 6 pt ;
  ensuite seulement une ligne est raccourcie avec &quot;…&quot;, et les étiquettes raccourcies sont nommées
  sur la sortie d&apos;erreur. --strict fait d&apos;un raccourci une erreur : rien n&apos;est imprimé.</translation>
    </message>
    <message>
        <source>write the contacts of a contacts, vCard or CSV file into a new .DAT or .vcf file</source>
        <translation>écrire les contacts d&apos;un fichier de contacts, vCard ou CSV dans un nouveau fichier .DAT ou .vcf</translation>
    </message>
    <message>
        <source>  OUTPUT&apos;s extension chooses what is written: .DAT a contacts file, .vcf a vCard file (any other
  is refused). A contacts file&apos;s contacts become vCards without loss: converted back, they give
  the same records. Into a .DAT, a vCard or CSV file is read as import reads it: values made to
  fit, the report follows the count, and --report writes it to REPORT.txt. OUTPUT must not exist
  yet and must not be INPUT: convert never writes over a file.</source>
        <translation>  L&apos;extension de OUTPUT choisit ce qui est écrit : .DAT un fichier de contacts, .vcf un fichier vCard
  (toute autre est refusée). Les contacts d&apos;un fichier de contacts deviennent des vCards sans perte :
  reconvertis, ils redonnent les mêmes fiches. Vers un .DAT, un fichier vCard ou CSV est lu comme
  import le lit : valeurs ajustées, le rapport suit le nombre, et --report l&apos;écrit dans REPORT.txt.
  OUTPUT ne doit pas encore exister ni être INPUT : convert n&apos;écrit jamais par-dessus un fichier.</translation>
    </message>
    <message>
        <source>list, report, list-labels, birthdays, show, details, export and convert take a contacts file
(.DAT), a vCard file or a CSV file, told apart by their content (a first line BEGIN:VCARD is a
vCard file, another header line a CSV file), every value whole, and write nothing to it. In the
window a vCard file opens as a contacts file, to change in place; a CSV file is read only.
import takes a contacts file.</source>
        <translation>list, report, list-labels, birthdays, show, details, export et convert prennent un fichier de
contacts (.DAT), un fichier vCard ou un fichier CSV, distingués par leur contenu (une première ligne
BEGIN:VCARD est un fichier vCard, une autre ligne d&apos;en-tête un fichier CSV), chaque valeur
entière, et n&apos;y écrivent rien. Dans la fenêtre, un fichier vCard s&apos;ouvre comme un fichier de
contacts, modifié sur place ; un fichier CSV est lu seulement. import prend un fichier de contacts.</translation>
    </message>
</context>
<context>
    <name>ListHeading</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>Ne &amp;pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Line 1 must contain a space.</source>
        <translation>La ligne 1 doit contenir une espace.</translation>
    </message>
    <message>
        <source>Incorrect entry</source>
        <translation>Saisie incorrecte</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>Birthday Reminders have been turned on.</source>
        <translation>Les rappels d&apos;anniversaire sont activés.</translation>
    </message>
    <message>
        <source>Birthday Reminders have been turned off.</source>
        <translation>Les rappels d&apos;anniversaire sont désactivés.</translation>
    </message>
    <message>
        <source>Birthday reminders enabled</source>
        <translation>Rappels d&apos;anniversaire activés</translation>
    </message>
    <message>
        <source>Birthday reminders disabled</source>
        <translation>Rappels d&apos;anniversaire désactivés</translation>
    </message>
    <message>
        <source>Incomplete contact</source>
        <translation>Contact incomplet</translation>
    </message>
    <message>
        <source>Damaged contact</source>
        <translation>Contact endommagé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Letters replaced</source>
        <translation>Lettres remplacées</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>No contact is shown. Choose a contact from the list first.</source>
        <translation>Aucun contact n&apos;est affiché. Choisissez d&apos;abord un contact dans la liste.</translation>
    </message>
    <message>
        <source>S A V E D</source>
        <translation>E N R E G I S T R É</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Nothing deleted...</source>
        <translation>Rien supprimé...</translation>
    </message>
    <message>
        <source>Deletion not performed.</source>
        <translation>Suppression non effectuée.</translation>
    </message>
    <message>
        <source>Contact deleted!</source>
        <translation>Contact supprimé !</translation>
    </message>
    <message>
        <source>Contact deleted.</source>
        <translation>Contact supprimé.</translation>
    </message>
    <message>
        <source>Printer error.</source>
        <translation>Erreur d&apos;imprimante.</translation>
    </message>
    <message>
        <source>Contact saved to file</source>
        <translation>Contact enregistré dans le fichier</translation>
    </message>
    <message>
        <source>Export file created</source>
        <translation>Fichier d&apos;export créé</translation>
    </message>
    <message>
        <source>Export file could not be created.  There were no contacts on file.</source>
        <translation>Le fichier d&apos;export n&apos;a pas pu être créé.  Le fichier ne contient aucun contact.</translation>
    </message>
    <message>
        <source>Export file not created</source>
        <translation>Fichier d&apos;export non créé</translation>
    </message>
    <message>
        <source>Import completed</source>
        <translation>Import terminé</translation>
    </message>
    <message>
        <source>CSV file not compatible with import function.</source>
        <translation>Fichier CSV incompatible avec la fonction d&apos;import.</translation>
    </message>
    <message>
        <source>No contacts imported</source>
        <translation>Aucun contact importé</translation>
    </message>
    <message>
        <source>Click &apos;Open csv file&apos; to select a file to import.</source>
        <translation>Cliquez sur « Ouvrir un fichier CSV » pour choisir un fichier à importer.</translation>
    </message>
    <message>
        <source>No csv file selected</source>
        <translation>Aucun fichier CSV choisi</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Import annulé</translation>
    </message>
    <message>
        <source>Label position reading L to R</source>
        <translation>Position de l&apos;étiquette, de gauche à droite</translation>
    </message>
    <message>
        <source>Prints 80 return address labels on Avery 5167 [1/2 inch x 1 3/4 inch] labels</source>
        <translation>Imprime 80 étiquettes d&apos;expéditeur sur des étiquettes Avery 5167 [1/2 pouce x 1 3/4 pouce]</translation>
    </message>
    <message>
        <source>Load printer with Avery 5167, 8167, or 18167 label stock</source>
        <translation>Chargez l&apos;imprimante de planches Avery 5167, 8167 ou 18167</translation>
    </message>
    <message>
        <source>Fill in Lines 1, 2, and 3, then press Print.</source>
        <translation>Remplissez les lignes 1, 2 et 3, puis cliquez sur Imprimer.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Leave Lines 4 and 5 blank</source>
        <translation>Laissez les lignes 4 et 5 vides</translation>
    </message>
    <message>
        <source>Small label can fit only 3 lines</source>
        <translation>Une petite étiquette ne contient que 3 lignes</translation>
    </message>
    <message>
        <source>Done!  Do you want to print another page of Return Address Labels?</source>
        <translation>Terminé !  Voulez-vous imprimer une autre page d&apos;étiquettes d&apos;expéditeur ?</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>When printing a barcode, enter text only on Line #2.  All other Lines must remain blank.</source>
        <translation>Pour un code-barres, ne remplissez que la ligne 2.  Toutes les autres lignes doivent rester vides.</translation>
    </message>
    <message>
        <source>Empty list, no labels to print.</source>
        <translation>Liste vide, aucune étiquette à imprimer.</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>Aucun contact trouvé</translation>
    </message>
    <message>
        <source>Labels shortened</source>
        <translation>Étiquettes raccourcies</translation>
    </message>
    <message>
        <source>Search For: </source>
        <translation>Rechercher : </translation>
    </message>
    <message>
        <source>No contacts found.</source>
        <translation>Aucun contact trouvé.</translation>
    </message>
    <message>
        <source>Contact file empty.</source>
        <translation>Fichier de contacts vide.</translation>
    </message>
    <message>
        <source>A printer problem exists.  Check printer.</source>
        <translation>Un problème d&apos;imprimante est survenu.  Vérifiez l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Landscape matches no label sheet: the lines will not land on the labels.</source>
        <translation>L&apos;orientation paysage ne convient à aucune planche : les lignes ne tomberont pas sur les étiquettes.</translation>
    </message>
    <message>
        <source>Line #%1 has %2 characters; a label holds %3.</source>
        <translation>La ligne %1 a %2 caractères ; une étiquette en contient %3.</translation>
    </message>
    <message>
        <source>A label holds %1 characters a line.</source>
        <translation>Une étiquette contient %1 caractères par ligne.</translation>
    </message>
    <message>
        <source>Zentrova prints labels (compatible with Avery 5160 and 8160 labels and the common Letter and A4 sheets) and envelopes.<byte value="xd"/>
Power tip: click &apos;Search Contacts&apos; to print labels for a specific subset of your contacts.</source>
        <translation>Zentrova imprime des étiquettes (compatibles avec les étiquettes Avery 5160 et 8160 et les planches Letter et A4 courantes) et des enveloppes.<byte value="xd"/>
Astuce : cliquez sur « Rechercher des contacts » pour imprimer les étiquettes d&apos;une partie de vos contacts.</translation>
    </message>
    <message>
        <source>Print the return address saved in Settings?

%1</source>
        <translation>Imprimer l&apos;adresse de l&apos;expéditeur enregistrée dans les Paramètres ?

%1</translation>
    </message>
    <message>
        <source>A label holds three lines: the saved return address&apos;s fourth line, &quot;%1&quot;, is left off.</source>
        <translation>Une étiquette contient trois lignes : la quatrième ligne de l&apos;adresse de l&apos;expéditeur enregistrée, « %1 », est omise.</translation>
    </message>
    <message>
        <source>Saved return address</source>
        <translation>Adresse de l&apos;expéditeur enregistrée</translation>
    </message>
    <message>
        <source>No return address is saved.  Type it in File &gt; Settings, or clear Print return address.</source>
        <translation>Aucune adresse d&apos;expéditeur n&apos;est enregistrée.  Saisissez-la dans Fichier &gt; Paramètres, ou décochez « Imprimer l&apos;expéditeur ».</translation>
    </message>
    <message>
        <source>Print return address</source>
        <translation>Imprimer l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Enter a number between 1 and %1.</source>
        <translation>Saisissez un nombre entre 1 et %1.</translation>
    </message>
    <message>
        <source>Print for the %1 selected contact(s) only?  Choose No to print for all %2 listed contacts.</source>
        <translation>Imprimer uniquement pour les %1 contacts sélectionnés ?  Choisissez Non pour imprimer pour les %2 contacts de la liste.</translation>
    </message>
    <message>
        <source>Enter the label position [a number between 1 and %1] on which to print the first label.  Label 1 is the left-most label on the 1st row of the sheet.</source>
        <translation>Saisissez la position [un nombre entre 1 et %1] où imprimer la première étiquette.  L&apos;étiquette 1 est celle de gauche sur la 1re rangée de la planche.</translation>
    </message>
    <message>
        <source>Enter the envelope size [a number between 1 and %1]:</source>
        <translation>Saisissez le format d&apos;enveloppe [un nombre entre 1 et %1] :</translation>
    </message>
    <message>
        <source>Print the saved return address on each envelope?</source>
        <translation>Imprimer l&apos;adresse de l&apos;expéditeur enregistrée sur chaque enveloppe ?</translation>
    </message>
    <message>
        <source>Print selected contacts</source>
        <translation>Imprimer les contacts sélectionnés</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Format d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Barcode labels: Line #2 prints as a barcode</source>
        <translation>Étiquettes code-barres : la ligne #2 s&apos;imprime en code-barres</translation>
    </message>
    <message>
        <source>Return-address labels: fill Lines 1 to 3, then press Print</source>
        <translation>Étiquettes d&apos;expéditeur : remplissez les lignes 1 à 3, puis appuyez sur Imprimer</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The last %1 bytes of %2 are an incomplete contact.</source>
        <translation>Les %1 derniers octets de %2 sont un contact incomplet.</translation>
    </message>
    <message>
        <source>Record %1 of %2 is damaged: a field separator or the line end is not where it belongs. It is shown as stored.</source>
        <translation>L&apos;enregistrement %1 de %2 est endommagé : un séparateur de champ ou la fin de ligne n&apos;est pas à sa place. Il est affiché tel qu&apos;enregistré.</translation>
    </message>
    <message>
        <source>Records %1 of %2 are damaged: a field separator or the line end is not where it belongs. They are shown as stored.</source>
        <translation>Les enregistrements %1 de %2 sont endommagés : un séparateur de champ ou la fin de ligne n&apos;est pas à sa place. Ils sont affichés tels qu&apos;enregistrés.</translation>
    </message>
    <message>
        <source>Remove them? A copy of the whole file is kept as %1 first.</source>
        <translation>Les supprimer ? Une copie du fichier entier est d&apos;abord conservée sous %1.</translation>
    </message>
    <message>
        <source>Birthdate (%1):</source>
        <translation>Date de naissance (%1) :</translation>
    </message>
    <message>
        <source>Importing contacts</source>
        <translation>Importation des contacts</translation>
    </message>
    <message>
        <source>Line #%1 has %2 characters; a return-address label (%3) holds %4.</source>
        <translation>La ligne #%1 a %2 caractères ; une étiquette d&apos;expéditeur (%3) en contient %4.</translation>
    </message>
    <message>
        <source>A return-address label (%1) holds %2 characters a line.</source>
        <translation>Une étiquette d&apos;expéditeur (%1) contient %2 caractères par ligne.</translation>
    </message>
    <message>
        <source>Prints %1 return address labels on %2 %3 [%4 inch x %5 inch] labels</source>
        <translation>Imprime %1 étiquettes d&apos;expéditeur sur des étiquettes %2 %3 [%4 pouce x %5 pouce]</translation>
    </message>
    <message>
        <source>Load printer with %1 %2 label stock</source>
        <translation>Chargez l&apos;imprimante avec des étiquettes %1 %2</translation>
    </message>
    <message>
        <source>Printing the report</source>
        <translation>Impression du rapport</translation>
    </message>
    <message>
        <source>Printing envelopes</source>
        <translation>Impression des enveloppes</translation>
    </message>
    <message>
        <source>Printing labels</source>
        <translation>Impression des étiquettes</translation>
    </message>
    <message>
        <source>All Contacts</source>
        <translation>Tous les contacts</translation>
    </message>
    <message>
        <source>Contacts Found = %1</source>
        <translation>Contacts trouvés = %1</translation>
    </message>
    <message>
        <source>No web browser opened %1; the address is on the clipboard.</source>
        <translation>Aucun navigateur web n&apos;a ouvert %1 ; l&apos;adresse est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>No program opened %1; its path is on the clipboard: %2</source>
        <translation>Aucun programme n&apos;a ouvert %1 ; son chemin est dans le presse-papiers : %2</translation>
    </message>
    <message>
        <source>An error has occurred. Error number %1 -- %2.  Try again, or notify %3.</source>
        <translation>Une erreur s&apos;est produite. Erreur numéro %1 -- %2.  Réessayez, ou prévenez %3.</translation>
    </message>
    <message>
        <source>Date must be in format %1   Example: April 10, 1980 is %2</source>
        <translation>La date doit être au format %1   Exemple : le 10 avril 1980 est %2</translation>
    </message>
    <message>
        <source>Some letters cannot be stored in a contact file and will be replaced:

%1

Save anyway?</source>
        <translation>Certaines lettres ne peuvent pas être enregistrées dans un fichier de contacts et seront remplacées :

%1

Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>ce contact</translation>
    </message>
    <message>
        <source>Delete %1?<byte value="xd"/>
The entire contact is removed from your file.</source>
        <translation>Supprimer %1 ?<byte value="xd"/>
Le contact entier est retiré de votre fichier.</translation>
    </message>
    <message>
        <source>Birthdate %1 is not a real date.</source>
        <translation>La date de naissance %1 n&apos;est pas une vraie date.</translation>
    </message>
    <message>
        <source>Date error</source>
        <translation>Erreur de date</translation>
    </message>
    <message>
        <source>The address has more lines than the label&apos;s five, so this was left out:
%1</source>
        <translation>L&apos;adresse a plus de lignes que les cinq de l&apos;étiquette, ceci a donc été omis :
%1</translation>
    </message>
    <message>
        <source>Cannot be greater than %1</source>
        <translation>Ne peut pas dépasser %1</translation>
    </message>
    <message>
        <source>Enter a number between 1 and %1</source>
        <translation>Saisissez un nombre entre 1 et %1</translation>
    </message>
    <message>
        <source>Maximum is %1</source>
        <translation>Le maximum est %1</translation>
    </message>
    <message>
        <source>Label position cannot exceed %1</source>
        <translation>La position d&apos;étiquette ne peut pas dépasser %1</translation>
    </message>
    <message>
        <source>Use a dash when specifying a range of labels to print.  Examples: 1-%1, %2, %3.  Each number represents a label position on label sheet.</source>
        <translation>Utilisez un tiret pour indiquer une plage d&apos;étiquettes à imprimer.  Exemples : 1-%1, %2, %3.  Chaque nombre représente une position d&apos;étiquette sur la planche.</translation>
    </message>
    <message>
        <source>Include dash for range of labels</source>
        <translation>Mettez un tiret pour une plage</translation>
    </message>
    <message>
        <source>No more than %1 labels may be printed.  To print an entire sheet, enter 1-%1.</source>
        <translation>Pas plus de %1 étiquettes ne peuvent être imprimées.  Pour imprimer une planche entière, saisissez 1-%1.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>line %1: %2, like %3</source>
        <translation>ligne %1 : %2, comme %3</translation>
    </message>
    <message>
        <source>Lines skipped as duplicates: %1</source>
        <translation>Lignes ignorées comme doublons : %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>Lines not imported: %1</source>
        <translation>Lignes non importées : %1</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot; stored as &quot;%4&quot;</source>
        <translation>ligne %1 : %2 « %3 » enregistré comme « %4 »</translation>
    </message>
    <message>
        <source>Values shortened to fit: %1</source>
        <translation>Valeurs raccourcies pour tenir : %1</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot;</source>
        <translation>ligne %1 : %2 « %3 »</translation>
    </message>
    <message>
        <source> as &quot;%1&quot;</source>
        <translation> comme « %1 »</translation>
    </message>
    <message>
        <source>Values moved to Notes: %1</source>
        <translation>Valeurs déplacées dans les Notes : %1</translation>
    </message>
    <message>
        <source>Values left out, no room for them: %1</source>
        <translation>Valeurs omises, faute de place : %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Lines with a quote never closed, read as written: %1</source>
        <translation>Lignes avec un guillemet jamais fermé, lues telles quelles : %1</translation>
    </message>
    <message>
        <source>Import cancelled.  %1 contacts were imported before it stopped.</source>
        <translation>Import annulé.  %1 contacts ont été importés avant l&apos;arrêt.</translation>
    </message>
    <message>
        <source>D O N E !  %1 contacts successfully imported.</source>
        <translation>T E R M I N É !  %1 contacts importés avec succès.</translation>
    </message>
    <message>
        <source>Columns used: %1.</source>
        <translation>Colonnes utilisées : %1.</translation>
    </message>
    <message>
        <source>Shortened to fit; typed: %1</source>
        <translation>Raccourci pour tenir ; saisi : %1</translation>
    </message>
    <message>
        <source>Contact Files</source>
        <translation>Fichiers de contacts</translation>
    </message>
    <message>
        <source>Data Files</source>
        <translation>Fichiers de données</translation>
    </message>
    <message>
        <source>vCard Files</source>
        <translation>Fichiers vCard</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>%1 %2 (typed: %3)</source>
        <translation>%1 %2 (saisi : %3)</translation>
    </message>
    <message>
        <source>Some parts of the typed address are too long for their fields and were shortened:
%1

The shortened fields are marked; check them before you save.</source>
        <translation>Certaines parties de l&apos;adresse saisie sont trop longues pour leurs champs et ont été raccourcies :
%1

Les champs raccourcis sont signalés ; vérifiez-les avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Not a contact file</source>
        <translation>Pas un fichier de contacts</translation>
    </message>
    <message>
        <source>%1 is not a contact file: %2

The file was not opened and has not been changed.</source>
        <translation>%1 n&apos;est pas un fichier de contacts : %2

Le fichier n&apos;a pas été ouvert et n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>it is a device, pipe or socket, not a file on disk.</source>
        <translation>c&apos;est un périphérique, un tube ou un socket, pas un fichier sur disque.</translation>
    </message>
    <message>
        <source>Input too large</source>
        <translation>Entrée trop volumineuse</translation>
    </message>
    <message>
        <source>%1 is larger than %2.

The file was not opened and has not been changed.</source>
        <translation>%1 dépasse %2.

Le fichier n&apos;a pas été ouvert et n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>its first record lacks the field separators and the line end of a contact record.</source>
        <translation>son premier enregistrement n&apos;a pas les séparateurs de champ ni la fin de ligne d&apos;un enregistrement de contact.</translation>
    </message>
    <message>
        <source>Journal not applied</source>
        <translation>Journal non appliqué</translation>
    </message>
    <message>
        <source>%1 was not applied to %2: it %3. </source>
        <translation>%1 n&apos;a pas été appliqué à %2 : il %3. </translation>
    </message>
    <message>
        <source>It could not be moved aside (%1), so %2 cannot be changed until it is removed.</source>
        <translation>Il n&apos;a pas pu être mis de côté (%1), donc %2 ne peut pas être modifié tant qu&apos;il n&apos;est pas supprimé.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>Il est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Unfinished change</source>
        <translation>Modification inachevée</translation>
    </message>
    <message>
        <source>An interrupted change to %1 was undone, but its journal %2 could not be removed (%3), so %1 cannot be changed until it can be.</source>
        <translation>Une modification interrompue de %1 a été annulée, mais son journal %2 n&apos;a pas pu être supprimé (%3) ; %1 ne peut donc pas être modifié tant que ce n&apos;est pas possible.</translation>
    </message>
    <message>
        <source>An unfinished change to %1 is pending: it is shown as it was before that change, which is undone when the file is next opened where it can be written.</source>
        <translation>Une modification inachevée de %1 est en attente : le fichier est affiché tel qu&apos;il était avant cette modification, qui sera annulée à la prochaine ouverture du fichier là où il peut être écrit.</translation>
    </message>
    <message>
        <source>%1 is not applied to %2: it %3.</source>
        <translation>%1 n&apos;est pas appliqué à %2 : il %3.</translation>
    </message>
    <message>
        <source>Overflow: %1 would grow beyond %2.</source>
        <translation>Dépassement : %1 dépasserait %2.</translation>
    </message>
    <message>
        <source>Contact file in use</source>
        <translation>Fichier de contacts en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>%1 is open in another copy of Zentrova.

Close it there, then open it here again.</source>
        <translation>%1 est ouvert dans une autre instance de Zentrova.

Fermez-le là-bas, puis rouvrez-le ici.</translation>
    </message>
    <message>
        <source>File with several names</source>
        <translation>Fichier à plusieurs noms</translation>
    </message>
    <message>
        <source>%1 has %2 names (hard links). If a change to it is interrupted, the next open through any of them undoes the change for you; another user who opens it through another name does not see the unfinished change, and should not change the file until you have opened it again.</source>
        <translation>%1 a %2 noms (liens physiques). Si une modification est interrompue, la prochaine ouverture par l&apos;un d&apos;eux l&apos;annule pour vous ; un autre utilisateur qui l&apos;ouvre par un autre nom ne voit pas la modification inachevée et ne devrait pas modifier le fichier avant que vous ne l&apos;ayez rouvert.</translation>
    </message>
    <message>
        <source>File not found: %1 was removed or replaced while it was open</source>
        <translation>Fichier introuvable : %1 a été supprimé ou remplacé pendant qu&apos;il était ouvert</translation>
    </message>
    <message>
        <source>2 GiB (2,147,483,648 bytes), the most a contact file may hold</source>
        <translation>2 Gio (2 147 483 648 octets), le maximum pour un fichier de contacts</translation>
    </message>
    <message>
        <source>New contacts file</source>
        <translation>Nouveau fichier de contacts</translation>
    </message>
    <message>
        <source>Open contacts file</source>
        <translation>Ouvrir un fichier de contacts</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>writes at byte %1, past the %2 bytes it recorded</source>
        <translation>écrit à l&apos;octet %1, au-delà des %2 octets qu&apos;il a enregistrés</translation>
    </message>
    <message>
        <source>would lengthen the file from %1 to %2 bytes</source>
        <translation>allongerait le fichier de %1 à %2 octets</translation>
    </message>
    <message>
        <source>is a symbolic link, not a journal</source>
        <translation>est un lien symbolique, pas un journal</translation>
    </message>
    <message>
        <source>is a folder, not a journal</source>
        <translation>est un dossier, pas un journal</translation>
    </message>
    <message>
        <source>is a pipe (FIFO), not a journal</source>
        <translation>est un tube (FIFO), pas un journal</translation>
    </message>
    <message>
        <source>is a socket, not a journal</source>
        <translation>est un socket, pas un journal</translation>
    </message>
    <message>
        <source>is a device, not a journal</source>
        <translation>est un périphérique, pas un journal</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>was replaced while it was read</source>
        <translation>a été remplacé pendant la lecture</translation>
    </message>
    <message>
        <source>belongs to another user (user id %1)</source>
        <translation>appartient à un autre utilisateur (identifiant %1)</translation>
    </message>
    <message>
        <source>is not a journal</source>
        <translation>n&apos;est pas un journal</translation>
    </message>
    <message>
        <source>comes from an earlier version of Zentrova and does not say which file it was written for</source>
        <translation>vient d&apos;une version antérieure de Zentrova et n&apos;indique pas pour quel fichier il a été écrit</translation>
    </message>
    <message>
        <source>is the journal of another file</source>
        <translation>est le journal d&apos;un autre fichier</translation>
    </message>
    <message>
        <source>does not match the file: it was replaced or changed after the journal was written</source>
        <translation>ne correspond pas au fichier : celui-ci a été remplacé ou modifié après l&apos;écriture du journal</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>tous les noms possibles sont pris</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is stored as &quot;%3&quot;</source>
        <translation>%1 « %2 » est enregistré sous la forme « %3 »</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;E/S sur le périphérique</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Longueur d&apos;enregistrement incorrecte</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Numéro d&apos;enregistrement incorrect</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Format de fichier non valide</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Index de tableau de propriétés non valide</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
    <message>
        <source>Cancel was selected</source>
        <translation>Annuler a été choisi</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
    <message>
        <source>it is the same file as the input %1</source>
        <translation>c&apos;est le même fichier que l&apos;entrée %1</translation>
    </message>
    <message>
        <source>%1 %2 could not be written: %3.</source>
        <translation>%1 %2 n&apos;a pas pu être écrit : %3.</translation>
    </message>
    <message>
        <source>it is a device, pipe or socket, not a regular file</source>
        <translation>c&apos;est un périphérique, un tube ou un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>End of file.</source>
        <translation>Fin du fichier.</translation>
    </message>
    <message>
        <source>No more contacts</source>
        <translation>Plus de contacts</translation>
    </message>
    <message>
        <source>Beginning of file.</source>
        <translation>Début du fichier.</translation>
    </message>
    <message>
        <source>Start of file reached</source>
        <translation>Début du fichier atteint</translation>
    </message>
    <message>
        <source>First name must be %1 characters or less.</source>
        <translation>Le prénom doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Enter only %1 character for middle initial.</source>
        <translation>N&apos;entrez que %1 caractère pour l&apos;initiale du deuxième prénom.</translation>
    </message>
    <message>
        <source>Enter last name, %1 characters or less.</source>
        <translation>Entrez le nom, %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Street address must be %1 characters or less.</source>
        <translation>L&apos;adresse doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Street address2 must be %1 characters or less.</source>
        <translation>Le complément d&apos;adresse doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>City must be %1 characters or less.</source>
        <translation>La ville doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Zip Code must be %1 characters or less.</source>
        <translation>Le code postal doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Country must be %1 characters or less. For example, USA.</source>
        <translation>Le pays doit compter %1 caractères au plus. Par exemple, USA.</translation>
    </message>
    <message>
        <source>Home Phone must be %1 characters or less.</source>
        <translation>Le téléphone du domicile doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Cell Phone must be %1 characters or less.</source>
        <translation>Le portable doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Work Phone must be %1 characters or less.</source>
        <translation>Le téléphone professionnel doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Email address must be %1 characters or less.</source>
        <translation>L&apos;adresse e-mail doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Category must be %1 characters or less.</source>
        <translation>La catégorie doit compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Notes must be %1 characters or less.</source>
        <translation>Les notes doivent compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Email address cannot contain a comma.</source>
        <translation>L&apos;adresse e-mail ne peut pas contenir de virgule.</translation>
    </message>
    <message>
        <source>Email address cannot contain a space.</source>
        <translation>L&apos;adresse e-mail ne peut pas contenir d&apos;espace.</translation>
    </message>
    <message>
        <source>Email address must contain the &apos;@&apos; character.</source>
        <translation>L&apos;adresse e-mail doit contenir le caractère &apos;@&apos;.</translation>
    </message>
    <message>
        <source>Email address must contain the &apos;.&apos; character.</source>
        <translation>L&apos;adresse e-mail doit contenir le caractère &apos;.&apos;.</translation>
    </message>
    <message>
        <source>State must be 2 character abbreviation.</source>
        <translation>L&apos;État doit être une abréviation de 2 caractères.</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Informations du contact</translation>
    </message>
    <message>
        <source>No contact chosen</source>
        <translation>Aucun contact choisi</translation>
    </message>
    <message>
        <source>Confirm deletion.</source>
        <translation>Confirmer la suppression.</translation>
    </message>
    <message>
        <source>%1 is a vCard file, open read only: import it into a contacts file (.DAT) to add, change or delete contacts.</source>
        <translation>%1 est un fichier vCard, ouvert en lecture seule : importez-le dans un fichier de contacts (.DAT) pour ajouter, modifier ou supprimer des contacts.</translation>
    </message>
    <message>
        <source>%1 is a CSV file, open read only: import it into a contacts file (.DAT) to add, change or delete contacts.</source>
        <translation>%1 est un fichier CSV, ouvert en lecture seule : importez-le dans un fichier de contacts (.DAT) pour ajouter, modifier ou supprimer des contacts.</translation>
    </message>
    <message>
        <source>The export file</source>
        <translation>Le fichier d&apos;exportation</translation>
    </message>
    <message>
        <source>D O N E !  A %1 of contacts has been created and stored in your Zentrova folder.  This file is named %2</source>
        <translation>T E R M I N É !  Un %1 de contacts a été créé et enregistré dans votre dossier Zentrova.  Ce fichier se nomme %2</translation>
    </message>
    <message>
        <source>csv file</source>
        <translation>fichier csv</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>fichier texte</translation>
    </message>
    <message>
        <source>vCard file</source>
        <translation>fichier vCard</translation>
    </message>
    <message>
        <source>No contacts</source>
        <translation>Aucun contact</translation>
    </message>
    <message>
        <source>%1: the header line names no column to read contacts from.</source>
        <translation>%1 : la ligne d&apos;en-tête ne nomme aucune colonne d&apos;où lire des contacts.</translation>
    </message>
    <message>
        <source>%1: %2; split it into smaller files.</source>
        <translation>%1 : %2 ; découpez-le en fichiers plus petits.</translation>
    </message>
    <message>
        <source>it is larger than 2 GiB (2,147,483,648 bytes), the most read</source>
        <translation>il dépasse 2 Gio (2 147 483 648 octets), le maximum lu</translation>
    </message>
    <message>
        <source>it holds more than 10,000,000 lines, the most read</source>
        <translation>il compte plus de 10 000 000 lignes, le maximum lu</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exporter les contacts</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importer les contacts</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Label Position %1</source>
        <translation>Position d&apos;étiquette %1</translation>
    </message>
    <message>
        <source>Label starting position cannot exceed ending position.</source>
        <translation>La position de départ ne peut pas dépasser la position de fin.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayez</translation>
    </message>
    <message>
        <source>Line #2 holds a character a Code 128 barcode cannot carry.  Use letters, digits and the usual signs only.</source>
        <translation>La ligne 2 contient un caractère impossible à coder en Code 128.  Utilisez uniquement des lettres, des chiffres et les signes usuels.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>The labels of sheet %1 are too small for a barcode and its text.  Choose a sheet with taller labels.</source>
        <translation>Les étiquettes de la planche %1 sont trop petites pour un code-barres et son texte.  Choisissez une planche aux étiquettes plus hautes.</translation>
    </message>
    <message>
        <source>Line #2 is too long for its barcode to fit on the label and still scan.  Shorten Line #2 and press Print again.</source>
        <translation>La ligne 2 est trop longue pour que son code-barres tienne sur l&apos;étiquette et reste lisible.  Raccourcissez la ligne 2 et cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>Barcode too long</source>
        <translation>Code-barres trop long</translation>
    </message>
    <message>
        <source>No information entered</source>
        <translation>Aucune information saisie</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Données manquantes</translation>
    </message>
    <message>
        <source>Select Label stock or Envelope</source>
        <translation>Choisissez Planche d&apos;étiquettes ou Enveloppe</translation>
    </message>
    <message>
        <source>Media Selection</source>
        <translation>Choix du support</translation>
    </message>
    <message>
        <source>Select Envelope size</source>
        <translation>Choisissez le format d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Select Left-Justified or Centered</source>
        <translation>Choisissez Aligné à gauche ou Centré</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Alignement du texte</translation>
    </message>
    <message>
        <source>Leave Lines 1,3,4,5 blank</source>
        <translation>Laissez les lignes 1, 3, 4, 5 vides</translation>
    </message>
    <message>
        <source>First name Search</source>
        <translation>Recherche par prénom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name Search</source>
        <translation>Recherche par nom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>City Search</source>
        <translation>Recherche par ville</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State Search</source>
        <translation>Recherche par État</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Zip code Search</source>
        <translation>Recherche par code postal</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Email address Search</source>
        <translation>Recherche par adresse e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Category Search</source>
        <translation>Recherche par catégorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>The PDF file</source>
        <translation>Le fichier PDF</translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation>Étiquettes d&apos;adresse</translation>
    </message>
    <message>
        <source>Address labels (inkjet)</source>
        <translation>Étiquettes d&apos;adresse (jet d&apos;encre)</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Étiquettes d&apos;expédition</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Étiquettes d&apos;expéditeur</translation>
    </message>
    <message>
        <source>Mini address labels</source>
        <translation>Mini-étiquettes d&apos;adresse</translation>
    </message>
    <message>
        <source>%1: %2, %3 on an %4 sheet</source>
        <translation>%1 : %2, %3 sur une planche %4</translation>
    </message>
    <message>
        <source>%1: %2, %3 on a %4 sheet</source>
        <translation>%1 : %2, %3 sur une planche %4</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Étiquette %1</translation>
    </message>
    <message>
        <source>Labels %1-%2</source>
        <translation>Étiquettes %1-%2</translation>
    </message>
    <message>
        <source>These lines were too long for their labels even at 6 points and were shortened:

%1</source>
        <translation>Ces lignes étaient trop longues pour leurs étiquettes, même en corps 6, et ont été raccourcies :

%1</translation>
    </message>
    <message>
        <source>Enter the label position [a number between 1 and %1] on which to print.  Example: label position 5 would be %2 of label sheet.  To print multiple labels, enter a range such as %3, %4, etc.  To print an entire sheet, enter 1-%1.</source>
        <translation>Entrez la position d&apos;étiquette [un nombre entre 1 et %1] où imprimer.  Exemple : la position 5 est %2 de la planche.  Pour imprimer plusieurs étiquettes, entrez une plage comme %3, %4, etc.  Pour imprimer une planche entière, entrez 1-%1.</translation>
    </message>
    <message>
        <source>Enter 1 or range between 1 and %1 on which to print barcodes.  Must begin with 1.  Example: label position 1 would be left-most label on 1st row of label sheet.  To print multiple labels, enter a range such as %2, %3, etc.  To print entire sheet, enter 1-%1.</source>
        <translation>Entrez 1 ou une plage entre 1 et %1 où imprimer les codes-barres.  Elle doit commencer par 1.  Exemple : la position 1 est l&apos;étiquette la plus à gauche de la 1re rangée de la planche.  Pour imprimer plusieurs étiquettes, entrez une plage comme %2, %3, etc.  Pour imprimer une planche entière, entrez 1-%1.</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1re</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>the middle label</source>
        <translation>l&apos;étiquette du milieu</translation>
    </message>
    <message>
        <source>the left-most label</source>
        <translation>l&apos;étiquette la plus à gauche</translation>
    </message>
    <message>
        <source>the right-most label</source>
        <translation>l&apos;étiquette la plus à droite</translation>
    </message>
    <message>
        <source>label %1 from the left</source>
        <translation>l&apos;étiquette n° %1 depuis la gauche</translation>
    </message>
    <message>
        <source>%1 on the %2 row</source>
        <translation>%1 de la %2 rangée</translation>
    </message>
    <message>
        <source>Empty list, no envelopes to print.</source>
        <translation>Liste vide, aucune enveloppe à imprimer.</translation>
    </message>
    <message>
        <source>Contacts file (.DAT)</source>
        <translation>Fichier de contacts (.DAT)</translation>
    </message>
    <message>
        <source>vCard file (.vcf)</source>
        <translation>Fichier vCard (.vcf)</translation>
    </message>
    <message>
        <source>Cards not read</source>
        <translation>Cartes non lues</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened here.

Save your change into the file as it is now? The other program&apos;s changes to other contacts are kept. No leaves your change unsaved.</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture ici.

Enregistrer votre modification dans le fichier tel qu&apos;il est maintenant ? Les modifications de l&apos;autre programme sur les autres contacts sont conservées. Non laisse votre modification non enregistrée.</translation>
    </message>
    <message>
        <source>File changed by another program</source>
        <translation>Fichier modifié par un autre programme</translation>
    </message>
    <message>
        <source>%1 has cards that cannot be read. They are kept in the file as they are, but not shown. They begin on these lines: %2.</source>
        <translation>%1 contient des cartes illisibles. Elles sont conservées telles quelles dans le fichier, mais ne sont pas affichées. Elles commencent à ces lignes : %2.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while it was open here, so nothing was saved over those changes. Open the file again to see them, then make your change again.</source>
        <translation>%1 a été modifié par un autre programme pendant qu&apos;il était ouvert ici : rien n&apos;a donc été enregistré par-dessus ces modifications. Rouvrez le fichier pour les voir, puis refaites votre modification.</translation>
    </message>
    <message>
        <source>Enter last name.</source>
        <translation>Entrez le nom.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>frmBirthdays</name>
    <message>
        <source>Birthday reminder</source>
        <translation>Rappel d&apos;anniversaire</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation>Jours restants</translation>
    </message>
    <message>
        <source>One birthday is coming up in the next %1 days</source>
        <translation>Un anniversaire arrive dans les %1 prochains jours</translation>
    </message>
    <message>
        <source>%1 birthdays are coming up in the next %2 days</source>
        <translation>%1 anniversaires arrivent dans les %2 prochains jours</translation>
    </message>
</context>
<context>
    <name>frmEdDelViewContact</name>
    <message>
        <source>Contact Information</source>
        <translation>Informations du contact</translation>
    </message>
    <message>
        <source>Select Contact</source>
        <translation>Choisir un contact</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>Jump to first contact in file</source>
        <translation>Aller au premier contact du fichier</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Contact précédent</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Contact suivant</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Jump to last contact in file</source>
        <translation>Aller au dernier contact du fichier</translation>
    </message>
    <message>
        <source>Choose the contact from the list to change it.</source>
        <translation>Choisissez le contact dans la liste pour le modifier.</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation>&amp;Enregistrer les modifications</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Supprimer le contact</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>&amp;Imprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Retour à l&apos;écran principal</translation>
    </message>
    <message>
        <source>Pe&amp;ople Finder</source>
        <translation>Annuai&amp;re</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>Recherche de code p&amp;ostal</translation>
    </message>
    <message>
        <source>Look up Zip Code</source>
        <translation>Rechercher le code postal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Fic&amp;hier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>À propos de Zentrova</translation>
    </message>
    <message>
        <source>Notes are limited to 80 characters</source>
        <translation>Les notes sont limitées à 80 caractères</translation>
    </message>
</context>
<context>
    <name>frmLMAbout</name>
    <message>
        <source>About Zentrova</source>
        <translation>À propos de Zentrova</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Zentrova prints mailing labels on the common Letter and A4 label sheets (Avery 5160 and 8160 among them), return-address labels on 80-up sheets (Avery 5167), envelopes in seven sizes and Code 128 barcode labels from the lines you type, and keeps a contacts file from which it prints labels, a contacts report and contact detail pages.</source>
        <translation>Zentrova imprime des étiquettes d&apos;adresse sur les planches Letter et A4 courantes (dont Avery 5160 et 8160), des étiquettes d&apos;expéditeur sur des planches de 80 (Avery 5167), des enveloppes en sept formats et des étiquettes code-barres Code 128 à partir des lignes saisies, et tient un fichier de contacts d&apos;où il imprime des étiquettes, un rapport des contacts et des fiches de contact.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. Print a test sheet on plain paper before printing on label stock or envelopes. Keep a copy of your contacts files.</source>
        <translation>Ce programme est fourni tel quel, sans garantie d&apos;aucune sorte. Imprimez une page d&apos;essai sur papier ordinaire avant d&apos;imprimer sur des planches d&apos;étiquettes ou des enveloppes. Gardez une copie de vos fichiers de contacts.</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>Licence : GPL-3.0-or-later</translation>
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
        <translation>Exporter les contacts</translation>
    </message>
    <message>
        <source>Zentrova</source>
        <translation>Zentrova</translation>
    </message>
    <message>
        <source>&amp;Export contacts to comma separated values (.csv) file</source>
        <translation>E&amp;xporter les contacts vers un fichier CSV (.csv)</translation>
    </message>
    <message>
        <source>Creates and stores a csv file of contacts, with file name of: ZTVC_filename.csv</source>
        <translation>Crée et enregistre un fichier CSV des contacts, nommé : ZTVC_filename.csv</translation>
    </message>
    <message>
        <source>Export contacts &amp;to text (.txt) file</source>
        <translation>Exporter les contacts vers un fichier &amp;texte (.txt)</translation>
    </message>
    <message>
        <source>Creates and stores a text file of contacts, with file name of: ZTVT_filename.txt</source>
        <translation>Crée et enregistre un fichier texte des contacts, nommé : ZTVT_filename.txt</translation>
    </message>
    <message>
        <source>Export contacts to &amp;vCard (.vcf) file</source>
        <translation>Exporter les contacts vers un fichier &amp;vCard (.vcf)</translation>
    </message>
    <message>
        <source>Creates and stores a vCard file of contacts, with file name of: ZTVV_filename.vcf</source>
        <translation>Crée et enregistre un fichier vCard des contacts, nommé : ZTVV_filename.vcf</translation>
    </message>
    <message>
        <source>Write the .csv file in the &amp;Windows-1252 code page (for older programs)</source>
        <translation>Écrire le fichier .csv dans la page de code &amp;Windows-1252 (pour les anciens programmes)</translation>
    </message>
    <message>
        <source>Without it the .csv file is UTF-8, as current spreadsheet and address book programs read it</source>
        <translation>Sinon le fichier .csv est en UTF-8, comme le lisent les tableurs et carnets d&apos;adresses actuels</translation>
    </message>
    <message>
        <source>C&amp;reate export file</source>
        <translation>C&amp;réer le fichier d&apos;export</translation>
    </message>
    <message>
        <source>Creates selected export file and stores in application&apos;s folder</source>
        <translation>Crée le fichier d&apos;export choisi et l&apos;enregistre dans le dossier du programme</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Retour à l&apos;écran principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Fic&amp;hier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>À propos de Zentrova</translation>
    </message>
    <message>
        <source>Select type of export file to create, Comma Separated Values (csv), Text (txt) or vCard (vcf).
Export file will contain First Name, Middle Initial, Last Name, Street Address1,
Street Address 2, City, State, Zip Code, Country, Home Phone, Cell Phone,
Work Phone, Email Address, Birthdate, Category, and Notes.
The export file will be stored in your Zentrova folder.</source>
        <translation>Choisissez le type de fichier d&apos;exportation : valeurs séparées par des virgules (csv), texte (txt) ou vCard (vcf).
Le fichier contiendra prénom, initiale du deuxième prénom, nom, adresse,
complément d&apos;adresse, ville, État, code postal, pays, téléphone domicile, portable,
téléphone professionnel, adresse e-mail, date de naissance, catégorie et notes.
Le fichier d&apos;exportation sera enregistré dans votre dossier Zentrova.</translation>
    </message>
</context>
<context>
    <name>frmLMImport</name>
    <message>
        <source>Import Contacts</source>
        <translation>Importer les contacts</translation>
    </message>
    <message>
        <source>&amp;Open csv file</source>
        <translation>&amp;Ouvrir un fichier CSV</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Fic&amp;hier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>À propos de Zentrova</translation>
    </message>
    <message>
        <source>First, download contacts (as a csv file) from your email provider or other source, and save to PC.
When ready, click &apos;Open csv file&apos; to select the file to import.  Click &apos;Import&apos; to begin importing.</source>
        <translation>Téléchargez d&apos;abord les contacts (en fichier csv) depuis votre messagerie ou une autre source, et enregistrez-les sur le PC.
Ensuite, cliquez sur « Ouvrir un fichier CSV » pour choisir le fichier à importer.  Cliquez sur « Importer » pour lancer l&apos;importation.</translation>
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
        <translation>Ligne 1 :</translation>
    </message>
    <message>
        <source>Line #2:</source>
        <translation>Ligne 2 :</translation>
    </message>
    <message>
        <source>Line #3:</source>
        <translation>Ligne 3 :</translation>
    </message>
    <message>
        <source>Line #4:</source>
        <translation>Ligne 4 :</translation>
    </message>
    <message>
        <source>Line #5:</source>
        <translation>Ligne 5 :</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Support d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Label stock</source>
        <translation>&amp;Planche d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Planche d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Filter sheets</source>
        <translation>Filtrer les planches</translation>
    </message>
    <message>
        <source>E&amp;nvelope</source>
        <translation>E&amp;nveloppe</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Po&amp;rtrait</source>
        <translation>Portrai&amp;t</translation>
    </message>
    <message>
        <source>Land&amp;scape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left-&amp;Justified</source>
        <translation>Aligné à &amp;gauche</translation>
    </message>
    <message>
        <source>Cen&amp;tered</source>
        <translation>C&amp;entré</translation>
    </message>
    <message>
        <source>Select Envelope Size</source>
        <translation>Choisir la taille d&apos;enveloppe</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Gra&amp;s</translation>
    </message>
    <message>
        <source>If checked, will print envelope in bold</source>
        <translation>Si la case est cochée, l&apos;enveloppe est imprimée en gras</translation>
    </message>
    <message>
        <source>No. of indents (Left margin)  ---&gt;</source>
        <translation>Nombre d&apos;alinéas (marge gauche)  ---&gt;</translation>
    </message>
    <message>
        <source>No. of pad rows (Top margin):</source>
        <translation>Nombre de lignes vides (marge haute) :</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Prints 80 return address labels on one sheet (Avery 5167)</source>
        <translation>Imprime 80 étiquettes d&apos;expéditeur sur une planche (Avery 5167)</translation>
    </message>
    <message>
        <source>Clear For&amp;m</source>
        <translation>&amp;Vider le formulaire</translation>
    </message>
    <message>
        <source>Barco&amp;de Labels</source>
        <translation>Étiquettes code-&amp;barres</translation>
    </message>
    <message>
        <source>Prints barcodes on standard 1 inch x 2 5/8 inch labels (30 labels/sheet)</source>
        <translation>Imprime des codes-barres sur des étiquettes standard de 1 pouce x 2 5/8 pouces (30 étiquettes/planche)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Add Contact</source>
        <translation>A&amp;jouter un contact</translation>
    </message>
    <message>
        <source>Add a new contact to file</source>
        <translation>Ajouter un nouveau contact au fichier</translation>
    </message>
    <message>
        <source>F&amp;ind Contact</source>
        <translation>Trouver un cont&amp;act</translation>
    </message>
    <message>
        <source>Retrieve a contact from file</source>
        <translation>Retrouver un contact du fichier</translation>
    </message>
    <message>
        <source>Pe&amp;ople Finder</source>
        <translation>Annuai&amp;re</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>Recherche de code p&amp;ostal</translation>
    </message>
    <message>
        <source>Look up Zip Code</source>
        <translation>Rechercher le code postal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Enable Birthday Reminders</source>
        <translation>Activer les rappels d&apos;anniversaire</translation>
    </message>
    <message>
        <source>Disable Birthday Reminders</source>
        <translation>Désactiver les rappels d&apos;anniversaire</translation>
    </message>
    <message>
        <source>Return Address Labels</source>
        <translation>Étiquettes d&apos;expéditeur</translation>
    </message>
    <message>
        <source>State Abbreviations</source>
        <translation>Abréviations des États</translation>
    </message>
    <message>
        <source>Barcode Labels</source>
        <translation>Étiquettes code-barres</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>Edit Contact</source>
        <translation>Modifier le contact</translation>
    </message>
    <message>
        <source>Find Contact</source>
        <translation>Trouver un contact</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>Search Contacts</source>
        <translation>Rechercher des contacts</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importer les contacts</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exporter les contacts</translation>
    </message>
    <message>
        <source>&amp;One Contact</source>
        <translation>&amp;Un contact</translation>
    </message>
    <message>
        <source>&amp;All Contacts</source>
        <translation>Tous &amp;les contacts</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>À propos de Zentrova</translation>
    </message>
    <message>
        <source>Print ret&amp;urn address</source>
        <translation>Imprimer l&apos;e&amp;xpéditeur</translation>
    </message>
    <message>
        <source>If checked, prints the return address saved in File &gt; Settings in the envelope&apos;s top-left corner</source>
        <translation>Si cochée, imprime l&apos;adresse de l&apos;expéditeur enregistrée dans Fichier &gt; Paramètres dans le coin supérieur gauche de l&apos;enveloppe</translation>
    </message>
</context>
<context>
    <name>frmNewContact</name>
    <message>
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Saves contact to file</source>
        <translation>Enregistre le contact dans le fichier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Retour à l&apos;écran principal</translation>
    </message>
    <message>
        <source>&amp;People Finder</source>
        <translation>Annuai&amp;re</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>Recherche de code p&amp;ostal</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>À propos de Zentrova</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Home country:</source>
        <translation>Pays d&apos;o&amp;rigine :</translation>
    </message>
    <message>
        <source>Addresses in the home country print without a country line; every other address ends with its country&apos;s name.</source>
        <translation>Les adresses du pays d&apos;origine s&apos;impriment sans ligne de pays ; toute autre adresse se termine par le nom de son pays.</translation>
    </message>
    <message>
        <source>Printer alignment</source>
        <translation>Alignement de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante :</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités :</translation>
    </message>
    <message>
        <source>&amp;Millimetres</source>
        <translation>&amp;Millimètres</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>Po&amp;uces</translation>
    </message>
    <message>
        <source>Move &amp;right by:</source>
        <translation>Décaler à &amp;droite de :</translation>
    </message>
    <message>
        <source>Move right by</source>
        <translation>Décaler à droite de</translation>
    </message>
    <message>
        <source>Move &amp;down by:</source>
        <translation>Décaler vers le &amp;bas de :</translation>
    </message>
    <message>
        <source>Move down by</source>
        <translation>Décaler vers le bas de</translation>
    </message>
    <message>
        <source>Stretch &amp;across by:</source>
        <translation>Étirer en &amp;largeur de :</translation>
    </message>
    <message>
        <source>Stretch across by</source>
        <translation>Étirer en largeur de</translation>
    </message>
    <message>
        <source>Stretch do&amp;wn by:</source>
        <translation>Étirer en &amp;hauteur de :</translation>
    </message>
    <message>
        <source>Stretch down by</source>
        <translation>Étirer en hauteur de</translation>
    </message>
    <message>
        <source>Print alignment &amp;sheet</source>
        <translation>Imprimer la &amp;feuille d&apos;alignement</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Re&amp;turn address:</source>
        <translation>Adresse de l&apos;e&amp;xpéditeur :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Return address, line 1</source>
        <translation>Adresse de l&apos;expéditeur, ligne 1</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Return address, line 2</source>
        <translation>Adresse de l&apos;expéditeur, ligne 2</translation>
    </message>
    <message>
        <source>Town, region and postcode</source>
        <translation>Ville, région et code postal</translation>
    </message>
    <message>
        <source>Return address, line 3</source>
        <translation>Adresse de l&apos;expéditeur, ligne 3</translation>
    </message>
    <message>
        <source>Country (when sent from abroad)</source>
        <translation>Pays (en cas d&apos;envoi depuis l&apos;étranger)</translation>
    </message>
    <message>
        <source>Return address, line 4</source>
        <translation>Adresse de l&apos;expéditeur, ligne 4</translation>
    </message>
    <message>
        <source>Printed small in an envelope&apos;s top-left corner when Print return address is checked. Return address labels offer its first three lines.</source>
        <translation>Imprimée en petit dans le coin supérieur gauche de l&apos;enveloppe quand « Imprimer l&apos;expéditeur » est coché. Les étiquettes d&apos;expéditeur proposent ses trois premières lignes.</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Aucune imprimante n&apos;est installée</translation>
    </message>
    <message>
        <source>Measure from the paper&apos;s left and top edges to the centre of each cross: it should lie exactly as far in as printed beside it. Subtract what it lies too far right or down from the offsets (add what it lies too far left or up) and print again until the crosses lie true and the outlines lie on the labels.</source>
        <translation>Mesurez depuis les bords gauche et haut du papier jusqu&apos;au centre de chaque croix : il doit se trouver exactement à la distance imprimée à côté. Retranchez des décalages ce dont il se trouve trop à droite ou trop bas (ajoutez ce dont il se trouve trop à gauche ou trop haut) et imprimez de nouveau jusqu&apos;à ce que les croix tombent juste et que les contours soient sur les étiquettes.</translation>
    </message>
</context>
<context>
    <name>frmViewAll</name>
    <message>
        <source>All Contacts</source>
        <translation>Tous les contacts</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>&amp;Last name</source>
        <translation>No&amp;m</translation>
    </message>
    <message>
        <source>C&amp;ity</source>
        <translation>&amp;Ville</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>Ét&amp;at</translation>
    </message>
    <message>
        <source>&amp;Zip code</source>
        <translation>&amp;Code postal</translation>
    </message>
    <message>
        <source>Email &amp;address</source>
        <translation>Adresse &amp;e-mail</translation>
    </message>
    <message>
        <source>Ca&amp;tegory</source>
        <translation>Caté&amp;gorie</translation>
    </message>
    <message>
        <source>&amp;View all contacts without searching</source>
        <translation>Afficher &amp;tous les contacts sans chercher</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Ordre de tri</translation>
    </message>
    <message>
        <source>Sort &amp;by first name</source>
        <translation>Trier par pré&amp;nom</translation>
    </message>
    <message>
        <source>S&amp;ort by last name</source>
        <translation>Trier par nom de fam&amp;ille</translation>
    </message>
    <message>
        <source>Double-click contact to view or edit details</source>
        <translation>Double-cliquez sur un contact pour voir ou modifier ses détails</translation>
    </message>
    <message>
        <source>New sea&amp;rch</source>
        <translation>Nouvelle &amp;recherche</translation>
    </message>
    <message>
        <source>Choose another search; the list stays until Get report</source>
        <translation>Choisir une autre recherche ; la liste reste jusqu&apos;à « Obtenir le rapport »</translation>
    </message>
    <message>
        <source>&amp;Get report</source>
        <translation>Obtenir le rapp&amp;ort</translation>
    </message>
    <message>
        <source>&amp;Print labels</source>
        <translation>Imprimer les éti&amp;quettes</translation>
    </message>
    <message>
        <source>Print a label for each contact in list</source>
        <translation>Imprimer une étiquette pour chaque contact de la liste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Fic&amp;hier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>À propos de Zentrova</translation>
    </message>
    <message>
        <source>First na&amp;me</source>
        <translation>&amp;Prénom</translation>
    </message>
    <message>
        <source>Print e&amp;nvelopes</source>
        <translation>Imprimer &amp;les enveloppes</translation>
    </message>
    <message>
        <source>Print an envelope for each contact in list</source>
        <translation>Imprimer une enveloppe pour chaque contact de la liste</translation>
    </message>
    <message>
        <source>Envelope Preview</source>
        <translation>Aperçu des enveloppes</translation>
    </message>
</context>
</TS>
