<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
