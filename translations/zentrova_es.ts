<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessible</name>
    <message>
        <source>Envelope size</source>
        <translation>Tamaño del sobre</translation>
    </message>
    <message>
        <source>The envelope Print prints on</source>
        <translation>El sobre en el que imprime Imprimir</translation>
    </message>
    <message>
        <source>Lists only the sheets whose name or description holds the typed text</source>
        <translation>Muestra solo las hojas cuyo nombre o descripción contiene el texto escrito</translation>
    </message>
    <message>
        <source>The print column every line starts at</source>
        <translation>La columna de impresión en la que empieza cada línea</translation>
    </message>
    <message>
        <source>Blank lines printed before the first line</source>
        <translation>Líneas en blanco impresas antes de la primera línea</translation>
    </message>
    <message>
        <source>Contacts file path</source>
        <translation>Ruta del archivo de contactos</translation>
    </message>
    <message>
        <source>Contacts file title</source>
        <translation>Título del archivo de contactos</translation>
    </message>
    <message>
        <source>Select Contact</source>
        <translation>Elegir contacto</translation>
    </message>
    <message>
        <source>The contact to show; Alt+Down opens the list</source>
        <translation>El contacto que se muestra; Alt+Abajo abre la lista</translation>
    </message>
    <message>
        <source>First contact</source>
        <translation>Primer contacto</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Contacto anterior</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Contacto siguiente</translation>
    </message>
    <message>
        <source>Last contact</source>
        <translation>Último contacto</translation>
    </message>
    <message>
        <source>State abbreviations</source>
        <translation>Abreviaturas de los estados</translation>
    </message>
    <message>
        <source>Column headings</source>
        <translation>Encabezados de columna</translation>
    </message>
    <message>
        <source>Name, City, State, Zip, Home phone, Cell phone, Email address</source>
        <translation>Nombre, ciudad, estado, código postal, teléfono de casa, móvil, correo electrónico</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>One contact a row, read with its columns; Enter or a double-click shows the contact</source>
        <translation>Un contacto por fila, leído con sus columnas; Intro o un doble clic muestra el contacto</translation>
    </message>
    <message>
        <source>File to import</source>
        <translation>Archivo que importar</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Informe de importación</translation>
    </message>
    <message>
        <source>What the import read, added and left out, one line each</source>
        <translation>Lo que la importación leyó, añadió y omitió, una línea cada cosa</translation>
    </message>
    <message>
        <source>Coming birthdays</source>
        <translation>Próximos cumpleaños</translation>
    </message>
    <message>
        <source>One birthday a row: reminder, date and days ahead</source>
        <translation>Un cumpleaños por fila: recordatorio, fecha y días que faltan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Label preview</source>
        <translation>Vista previa de la etiqueta</translation>
    </message>
</context>
<context>
    <name>ContactFieldsForm</name>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Middle Initial:</source>
        <translation>Inicial del segundo nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>Street Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>For help in finding address, click &apos;People Finder&apos;</source>
        <translation>Para encontrar una dirección, pulse «Buscar personas»</translation>
    </message>
    <message>
        <source>Additional Street Info/Apt:</source>
        <translation>Información adicional/Piso:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Look up State abbreviations</source>
        <translation>Consultar las abreviaturas de los estados</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>For help in finding Zip Code, click &apos;Zip Code Finder&apos;</source>
        <translation>Para encontrar un código postal, pulse «Buscar código postal»</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Teléfono particular:</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Teléfono móvil:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Teléfono del trabajo:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Birthdate (MM/DD/YYYY):</source>
        <translation>Fecha de nacimiento (MM/DD/AAAA):</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Enter one or more categories, separated by a semicolon, to include this contact in subset(s).  Example: Christmas;Golf;Customers</source>
        <translation>Escriba una o varias categorías, separadas por punto y coma, para incluir este contacto en subconjuntos.  Ejemplo: Navidad;Golf;Clientes</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Notes are limited to 80 characters.</source>
        <translation>Las notas tienen un máximo de 80 caracteres.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>print typed lines on positions of a label sheet</source>
        <translation>imprimir líneas escritas en posiciones de una hoja de etiquetas</translation>
    </message>
    <message>
        <source>list the birthday reminders opening a contact file would show</source>
        <translation>listar los recordatorios de cumpleaños que mostraría abrir un archivo de contactos</translation>
    </message>
    <message>
        <source>  One line per contact whose birthday is 1 to 15 days ahead (reminders on for the contact).</source>
        <translation>  Una línea por contacto cuyo cumpleaños llega en 1 a 15 días (recordatorios activados para el contacto).</translation>
    </message>
    <message>
        <source>print contacts of a contact file field by field</source>
        <translation>mostrar los contactos de un archivo de contactos campo a campo</translation>
    </message>
    <message>
        <source>  Record N (numbered from 1), or every record, as its sixteen named fields.</source>
        <translation>  El registro N (numerado desde 1), o cada registro, como sus dieciséis campos con nombre.</translation>
    </message>
    <message>
        <source>print the detail page of one contact of a data file</source>
        <translation>imprimir la página de detalle de un contacto de un archivo de datos</translation>
    </message>
    <message>
        <source>  N is the contact&apos;s record number in the file, from 1. Each copy is one page.</source>
        <translation>  N es el número de registro del contacto en el archivo, desde 1. Cada copia es una página.</translation>
    </message>
    <message>
        <source>print typed lines on an envelope</source>
        <translation>imprimir líneas escritas en un sobre</translation>
    </message>
    <message>
        <source>  S is the envelope size as listed in the window: 1 #10, 2 #6 3/4, 3 #A2, 4 #A7, 5 #A8, 6 #A10,
  7 Custom. --left and --top replace the size&apos;s margins (print column, blank lines): 1 to 108
  and 0 to 45, or 99 and 71 with --portrait, which keep the address on the letter page.
  --printer-model prints as that make and model would: some take envelopes on the #10 paper size.
  --return-address prints the return address saved in the Settings window in the top-left corner.</source>
        <translation>  S es el tamaño del sobre de la lista de la ventana: 1 #10, 2 #6 3/4, 3 #A2, 4 #A7, 5 #A8, 6 #A10,
  7 Personalizado. --left y --top sustituyen los márgenes del tamaño (columna de impresión, líneas en
  blanco): 1 a 108 y 0 a 45, o 99 y 71 con --portrait, que mantienen la dirección en la página Letter.
  --printer-model imprime como lo haría ese modelo: algunos toman los sobres en el tamaño #10.
  --return-address imprime el remitente guardado en Configuración en la esquina superior izquierda.</translation>
    </message>
    <message>
        <source>print a Code 128 barcode with its text on positions of a label sheet</source>
        <translation>imprimir un código de barras Code 128 con su texto en posiciones de una hoja de etiquetas</translation>
    </message>
    <message>
        <source>  P is a position or a range that begins with 1, such as 1-3 or 1-30. NAME: see zentrova sheets.</source>
        <translation>  P es una posición o un rango que empieza por 1, como 1-3 o 1-30. NAME: véase zentrova sheets.</translation>
    </message>
    <message>
        <source>print a sheet of return-address labels (80 on the 80-up sheet)</source>
        <translation>imprimir una hoja de etiquetas de remitente (80 en la hoja de 80)</translation>
    </message>
    <message>
        <source>list the label sheets the print commands know</source>
        <translation>listar las hojas de etiquetas que conocen las órdenes de impresión</translation>
    </message>
    <message>
        <source>  One sheet a line: name, paper, labels a sheet, label size in mm and in inches, description,
  separated by TAB. Built-in products first, then those of the system&apos;s label-template files.</source>
        <translation>  Una hoja por línea: nombre, papel, etiquetas por hoja, tamaño de etiqueta en mm y en pulgadas,
  descripción, separados por TAB. Primero los productos incorporados, luego los de las plantillas de
  etiquetas del sistema.</translation>
    </message>
    <message>
        <source>list the contacts of a contact file as the list window shows them</source>
        <translation>listar los contactos de un archivo de contactos como los muestra la ventana de lista</translation>
    </message>
    <message>
        <source>  One row per contact, in the window&apos;s order, its seven fields separated by TAB, then
  &quot;Contacts Found = N&quot;. FIELD is one of first, last, city, state, zip, email, category; the
  search lists the contacts whose field contains TEXT (letter case ignored, except for zip).
  A vCard or CSV file is read as it is, every value whole, and nothing is written to it.</source>
        <translation>  Una fila por contacto, en el orden de la ventana, sus siete campos separados por TAB, luego
  &quot;Contacts Found = N&quot;. FIELD es first, last, city, state, zip, email o category; la búsqueda lista
  los contactos cuyo campo contiene TEXT (sin distinguir mayúsculas, salvo en zip).
  Un archivo vCard o CSV se lee tal cual, cada valor entero, y no se escribe nada en él.</translation>
    </message>
    <message>
        <source>print the contacts report of the listed contacts</source>
        <translation>imprimir el informe de los contactos listados</translation>
    </message>
    <message>
        <source>  The landscape report of the list window&apos;s File &gt; Print; each copy is a document.</source>
        <translation>  El informe apaisado de Archivo &gt; Imprimir de la ventana de lista; cada copia es un documento.</translation>
    </message>
    <message>
        <source>print a label for each listed contact on label sheets</source>
        <translation>imprimir una etiqueta para cada contacto listado en hojas de etiquetas</translation>
    </message>
    <message>
        <source>  The address block of each contact, across then down from label N of the first sheet (1 when not
  given; 1 to the sheet&apos;s labels), then on from the first label of each next sheet (the sheet as for
  labels when not given). A line too long breaks at a blank onto a spare line, then the block is
  set smaller down to 6 pt; only then is a line shortened with &quot;…&quot;, and every label shortened
  is named on standard error. --strict makes a shortening an error: nothing is printed.
  --progress shows how many sheets are done on standard error.</source>
        <translation>  El bloque de dirección de cada contacto, a lo ancho y luego hacia abajo desde la etiqueta N de la
  primera hoja (1 si no se indica; de 1 al número de etiquetas), luego desde la primera etiqueta de
  cada hoja siguiente (la hoja como en labels si no se indica). Una línea demasiado larga se parte en
  un blanco hacia una línea libre, luego el bloque se imprime más pequeño hasta 6 pt; solo entonces
  se acorta una línea con &quot;…&quot;, y cada etiqueta acortada se nombra en la salida de errores.
  --strict convierte un acortamiento en error: no se imprime nada.
  --progress muestra en la salida de errores cuántas hojas están hechas.</translation>
    </message>
    <message>
        <source>print an envelope for each listed contact</source>
        <translation>imprimir un sobre para cada contacto listado</translation>
    </message>
    <message>
        <source>  One envelope a page, in landscape on the envelope&apos;s own paper size, the contact&apos;s address block
  in the address area right of and below the middle. S as for envelope: 1 #10, 2 #6 3/4, 3 #A2,
  4 #A7, 5 #A8, 6 #A10, 7 Custom (a letter page). --return-address prints the return address
  saved in the Settings window in the top-left corner, smaller.</source>
        <translation>  Un sobre por página, apaisado en el tamaño de papel del sobre, el bloque de dirección del contacto
  en la zona de dirección a la derecha y por debajo del centro. S como en envelope: 1 #10, 2 #6 3/4,
  3 #A2, 4 #A7, 5 #A8, 6 #A10, 7 Personalizado (una página Letter). --return-address imprime el
  remitente guardado en Configuración en la esquina superior izquierda, más pequeño.</translation>
    </message>
    <message>
        <source>split typed label lines into the parts of a new contact</source>
        <translation>separar líneas de etiqueta escritas en las partes de un contacto nuevo</translation>
    </message>
    <message>
        <source>  Prints the nine parts (first name, middle initial, last name, street 1 and 2, city, state, zip
  and country), one a line, as the Add Contact command fills them in. Line 1 must contain a space.</source>
        <translation>  Muestra las nueve partes (nombre, inicial, apellido, calle 1 y 2, ciudad, estado, código postal
  y país), una por línea, como las rellena la orden Añadir contacto. La línea 1 debe contener un espacio.</translation>
    </message>
    <message>
        <source>append the contacts of a CSV or vCard file to a contact file</source>
        <translation>añadir los contactos de un archivo CSV o vCard a un archivo de contactos</translation>
    </message>
    <message>
        <source>  INPUT is a CSV file from an e-mail service or address book, this program&apos;s own export, or a
  vCard file. Contacts already on file are left out. --reminders sets the reminder flag the
  new records carry (else the file&apos;s own); --progress reports lines read on standard error.
  The import report (duplicates, values shortened or moved to Notes, unreadable lines) follows
  the count; --report writes all of it to REPORT.txt.</source>
        <translation>  INPUT es un archivo CSV de un servicio de correo o una libreta de direcciones, la exportación propia
  de este programa, o un archivo vCard. Los contactos que ya están en el archivo se omiten. --reminders
  fija el recordatorio de los registros nuevos (si no, el del archivo); --progress indica las líneas
  leídas en la salida de errores. El informe de importación (duplicados, valores acortados o movidos a
  Notas, líneas ilegibles) sigue al total; --report lo escribe entero en REPORT.txt.</translation>
    </message>
    <message>
        <source>zentrova COMMAND --help explains a command. A word that begins with -- is an option (an unknown
one is refused); after a lone -- every word is a file or a line, also one that begins with --.
The print commands write a PDF file (--pdf) or print to a print queue (--printer), moved and
stretched as that printer&apos;s alignment in the Settings window says; an unknown queue is refused.
Exit codes: 0 done, 1 failed (input/output, printer), 2 input refused (the reason is on standard error).</source>
        <translation>zentrova ORDEN --help explica una orden. Una palabra que empieza por -- es una opción (una
desconocida se rechaza); tras un -- solo, cada palabra es un archivo o una línea, aunque empiece por
--. Las órdenes de impresión escriben un archivo PDF (--pdf) o imprimen en una cola de impresión
(--printer), desplazadas y estiradas según la alineación de esa impresora en Configuración; una cola
desconocida se rechaza.
Códigos de salida: 0 hecho, 1 fallo (entrada/salida, impresora), 2 entrada rechazada (el motivo está
en la salida de errores).</translation>
    </message>
    <message>
        <source>Zentrova prints mailing labels and envelopes and keeps a contacts file.</source>
        <translation>Zentrova imprime etiquetas de dirección y sobres y lleva un archivo de contactos.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>start the window</source>
        <translation>abrir la ventana</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>write every contact of a contacts, vCard or CSV file to an export file</source>
        <translation>escribir cada contacto de un archivo de contactos, vCard o CSV en un archivo de exportación</translation>
    </message>
    <message>
        <source>  Writes ZTVC_NAME.csv, ZTVT_NAME.txt or ZTVV_NAME.vcf (NAME: the file&apos;s name without .DAT, .vcf
  or .csv) into the Zentrova folder, or into DIR. An earlier file of that name is replaced. The
  .csv file is UTF-8 with a byte-order mark unless --encoding windows-1252 asks for the old code page.</source>
        <translation>  Escribe ZTVC_NAME.csv, ZTVT_NAME.txt o ZTVV_NAME.vcf (NAME: el nombre del archivo sin .DAT, .vcf o
  .csv) en la carpeta Zentrova, o en DIR. Un archivo anterior con ese nombre se sustituye. El archivo
  .csv está en UTF-8 con marca de orden de bytes, salvo que --encoding windows-1252 pida la página de
  códigos antigua.</translation>
    </message>
    <message>
        <source>  P is one position (1 to the sheet&apos;s labels) or a range such as 4-9. NAME is a sheet of
  zentrova sheets; without it, the sheet last chosen in the window, else 5160 where Letter is the
  paper and L7160 where A4 is. A line too long for its label (4 pt clear of its right edge) is
  set smaller down to 6 pt; only then is it shortened with &quot;…&quot;, and every label shortened is
  named on standard error. --strict makes a shortening an error: nothing is printed.</source>
        <translation>  P es una posición (de 1 al número de etiquetas de la hoja) o un intervalo como 4-9. NAME es una
  hoja de zentrova sheets; sin él, la última hoja elegida en la ventana, si no 5160 donde el papel
  es Letter y L7160 donde es A4. Una línea demasiado larga para su etiqueta (a 4 pt del borde
  derecho) se reduce hasta 6 pt; solo entonces se acorta con &quot;…&quot;, y cada etiqueta acortada se
  nombra en la salida de errores. --strict convierte un acortamiento en error: no se imprime nada.</translation>
    </message>
    <message>
        <source>  Every label of the sheet (5167 when not given) carries the same three lines. A line too long
  breaks at a blank onto a spare line, then the block is set smaller down to 6 pt; only then is
  a line shortened with &quot;…&quot;, and the labels shortened are named on standard error. --strict
  makes a shortening an error: nothing is printed.</source>
        <translation>  Cada etiqueta de la hoja (5167 si no se indica) lleva las mismas tres líneas. Una línea
  demasiado larga pasa a una línea libre en un espacio, luego el bloque se reduce hasta 6 pt; solo
  entonces se acorta una línea con &quot;…&quot;, y las etiquetas acortadas se nombran en la salida de
  errores. --strict convierte un acortamiento en error: no se imprime nada.</translation>
    </message>
    <message>
        <source>write the contacts of a contacts, vCard or CSV file into a new .DAT or .vcf file</source>
        <translation>escribir los contactos de un archivo de contactos, vCard o CSV en un nuevo archivo .DAT o .vcf</translation>
    </message>
    <message>
        <source>  OUTPUT&apos;s extension chooses what is written: .DAT a contacts file, .vcf a vCard file (any other
  is refused). A contacts file&apos;s contacts become vCards without loss: converted back, they give
  the same records. Into a .DAT, a vCard or CSV file is read as import reads it: values made to
  fit, the report follows the count, and --report writes it to REPORT.txt. OUTPUT must not exist
  yet and must not be INPUT: convert never writes over a file.</source>
        <translation>  La extensión de OUTPUT elige lo que se escribe: .DAT un archivo de contactos, .vcf un archivo vCard
  (cualquier otra se rechaza). Los contactos de un archivo de contactos pasan a vCards sin pérdida:
  convertidos de vuelta, dan los mismos registros. Hacia un .DAT, un archivo vCard o CSV se lee como
  lo lee import: valores ajustados, el informe sigue al recuento y --report lo escribe en REPORT.txt.
  OUTPUT no debe existir todavía ni ser INPUT: convert nunca escribe sobre un archivo.</translation>
    </message>
    <message>
        <source>list, report, list-labels, birthdays, show, details, export and convert take a contacts file
(.DAT), a vCard file or a CSV file, told apart by their content (a first line BEGIN:VCARD is a
vCard file, another header line a CSV file), every value whole, and write nothing to it. In the
window a vCard file opens as a contacts file, to change in place; a CSV file is read only.
import takes a contacts file.</source>
        <translation>list, report, list-labels, birthdays, show, details, export y convert toman un archivo de contactos
(.DAT), un archivo vCard o un archivo CSV, distinguidos por su contenido (una primera línea
BEGIN:VCARD es un archivo vCard, otra línea de cabecera un archivo CSV), cada valor entero, y no
escriben nada en él. En la ventana, un archivo vCard se abre como un archivo de contactos, que se
cambia en su sitio; un archivo CSV solo se lee. import toma un archivo de contactos.</translation>
    </message>
</context>
<context>
    <name>ListHeading</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>Est.</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Line 1 must contain a space.</source>
        <translation>La línea 1 debe contener un espacio.</translation>
    </message>
    <message>
        <source>Incorrect entry</source>
        <translation>Entrada incorrecta</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>Birthday Reminders have been turned on.</source>
        <translation>Los recordatorios de cumpleaños están activados.</translation>
    </message>
    <message>
        <source>Birthday Reminders have been turned off.</source>
        <translation>Los recordatorios de cumpleaños están desactivados.</translation>
    </message>
    <message>
        <source>Birthday reminders enabled</source>
        <translation>Recordatorios de cumpleaños activados</translation>
    </message>
    <message>
        <source>Birthday reminders disabled</source>
        <translation>Recordatorios de cumpleaños desactivados</translation>
    </message>
    <message>
        <source>Incomplete contact</source>
        <translation>Contacto incompleto</translation>
    </message>
    <message>
        <source>Damaged contact</source>
        <translation>Contacto dañado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Letters replaced</source>
        <translation>Letras sustituidas</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimir etiqueta</translation>
    </message>
    <message>
        <source>No contact is shown. Choose a contact from the list first.</source>
        <translation>No se muestra ningún contacto. Elija primero un contacto de la lista.</translation>
    </message>
    <message>
        <source>S A V E D</source>
        <translation>G U A R D A D O</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>Nothing deleted...</source>
        <translation>No se ha borrado nada...</translation>
    </message>
    <message>
        <source>Deletion not performed.</source>
        <translation>Borrado no realizado.</translation>
    </message>
    <message>
        <source>Contact deleted!</source>
        <translation>¡Contacto borrado!</translation>
    </message>
    <message>
        <source>Contact deleted.</source>
        <translation>Contacto borrado.</translation>
    </message>
    <message>
        <source>Printer error.</source>
        <translation>Error de impresora.</translation>
    </message>
    <message>
        <source>Contact saved to file</source>
        <translation>Contacto guardado en el archivo</translation>
    </message>
    <message>
        <source>Export file created</source>
        <translation>Archivo de exportación creado</translation>
    </message>
    <message>
        <source>Export file could not be created.  There were no contacts on file.</source>
        <translation>No se pudo crear el archivo de exportación.  El archivo no contiene contactos.</translation>
    </message>
    <message>
        <source>Export file not created</source>
        <translation>Archivo de exportación no creado</translation>
    </message>
    <message>
        <source>Import completed</source>
        <translation>Importación terminada</translation>
    </message>
    <message>
        <source>CSV file not compatible with import function.</source>
        <translation>El archivo CSV no es compatible con la función de importación.</translation>
    </message>
    <message>
        <source>No contacts imported</source>
        <translation>Ningún contacto importado</translation>
    </message>
    <message>
        <source>Click &apos;Open csv file&apos; to select a file to import.</source>
        <translation>Pulse «Abrir archivo CSV» para elegir un archivo que importar.</translation>
    </message>
    <message>
        <source>No csv file selected</source>
        <translation>Ningún archivo CSV elegido</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Importación cancelada</translation>
    </message>
    <message>
        <source>Label position reading L to R</source>
        <translation>Posición de la etiqueta, de izquierda a derecha</translation>
    </message>
    <message>
        <source>Prints 80 return address labels on Avery 5167 [1/2 inch x 1 3/4 inch] labels</source>
        <translation>Imprime 80 etiquetas de remitente en etiquetas Avery 5167 [1/2 pulgada x 1 3/4 pulgadas]</translation>
    </message>
    <message>
        <source>Load printer with Avery 5167, 8167, or 18167 label stock</source>
        <translation>Cargue la impresora con hojas de etiquetas Avery 5167, 8167 o 18167</translation>
    </message>
    <message>
        <source>Fill in Lines 1, 2, and 3, then press Print.</source>
        <translation>Rellene las líneas 1, 2 y 3 y pulse Imprimir.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Leave Lines 4 and 5 blank</source>
        <translation>Deje vacías las líneas 4 y 5</translation>
    </message>
    <message>
        <source>Small label can fit only 3 lines</source>
        <translation>En una etiqueta pequeña solo caben 3 líneas</translation>
    </message>
    <message>
        <source>Done!  Do you want to print another page of Return Address Labels?</source>
        <translation>¡Hecho!  ¿Desea imprimir otra página de etiquetas de remitente?</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>When printing a barcode, enter text only on Line #2.  All other Lines must remain blank.</source>
        <translation>Para un código de barras, escriba solo en la línea 2.  Las demás líneas deben quedar vacías.</translation>
    </message>
    <message>
        <source>Empty list, no labels to print.</source>
        <translation>Lista vacía, no hay etiquetas que imprimir.</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>No se encontraron contactos</translation>
    </message>
    <message>
        <source>Labels shortened</source>
        <translation>Etiquetas acortadas</translation>
    </message>
    <message>
        <source>Search For: </source>
        <translation>Buscar: </translation>
    </message>
    <message>
        <source>No contacts found.</source>
        <translation>No se encontraron contactos.</translation>
    </message>
    <message>
        <source>Contact file empty.</source>
        <translation>Archivo de contactos vacío.</translation>
    </message>
    <message>
        <source>A printer problem exists.  Check printer.</source>
        <translation>Hay un problema con la impresora.  Compruebe la impresora.</translation>
    </message>
    <message>
        <source>Landscape matches no label sheet: the lines will not land on the labels.</source>
        <translation>La orientación horizontal no corresponde a ninguna hoja: las líneas no caerán en las etiquetas.</translation>
    </message>
    <message>
        <source>Line #%1 has %2 characters; a label holds %3.</source>
        <translation>La línea %1 tiene %2 caracteres; en una etiqueta caben %3.</translation>
    </message>
    <message>
        <source>A label holds %1 characters a line.</source>
        <translation>Una etiqueta admite %1 caracteres por línea.</translation>
    </message>
    <message>
        <source>Zentrova prints labels (compatible with Avery 5160 and 8160 labels and the common Letter and A4 sheets) and envelopes.<byte value="xd"/>
Power tip: click &apos;Search Contacts&apos; to print labels for a specific subset of your contacts.</source>
        <translation>Zentrova imprime etiquetas (compatibles con las etiquetas Avery 5160 y 8160 y las hojas Letter y A4 habituales) y sobres.<byte value="xd"/>
Consejo: pulse «Buscar en los contactos» para imprimir etiquetas de un subconjunto de sus contactos.</translation>
    </message>
    <message>
        <source>Print the return address saved in Settings?

%1</source>
        <translation>¿Imprimir el remitente guardado en Configuración?

%1</translation>
    </message>
    <message>
        <source>A label holds three lines: the saved return address&apos;s fourth line, &quot;%1&quot;, is left off.</source>
        <translation>Una etiqueta admite tres líneas: la cuarta línea del remitente guardado, «%1», se omite.</translation>
    </message>
    <message>
        <source>Saved return address</source>
        <translation>Remitente guardado</translation>
    </message>
    <message>
        <source>No return address is saved.  Type it in File &gt; Settings, or clear Print return address.</source>
        <translation>No hay ningún remitente guardado.  Escríbalo en Archivo &gt; Configuración, o desmarque «Remitente junto a la dirección».</translation>
    </message>
    <message>
        <source>Print return address</source>
        <translation>Remitente junto a la dirección</translation>
    </message>
    <message>
        <source>Enter a number between 1 and %1.</source>
        <translation>Escriba un número entre 1 y %1.</translation>
    </message>
    <message>
        <source>Print for the %1 selected contact(s) only?  Choose No to print for all %2 listed contacts.</source>
        <translation>¿Imprimir solo para los %1 contactos seleccionados?  Elija No para imprimir para los %2 contactos de la lista.</translation>
    </message>
    <message>
        <source>Enter the label position [a number between 1 and %1] on which to print the first label.  Label 1 is the left-most label on the 1st row of the sheet.</source>
        <translation>Escriba la posición [un número entre 1 y %1] en la que imprimir la primera etiqueta.  La etiqueta 1 es la de la izquierda en la 1.ª fila de la hoja.</translation>
    </message>
    <message>
        <source>Enter the envelope size [a number between 1 and %1]:</source>
        <translation>Escriba el tamaño del sobre [un número entre 1 y %1]:</translation>
    </message>
    <message>
        <source>Print the saved return address on each envelope?</source>
        <translation>¿Imprimir el remitente guardado en cada sobre?</translation>
    </message>
    <message>
        <source>Print selected contacts</source>
        <translation>Imprimir los contactos seleccionados</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Tamaño del sobre</translation>
    </message>
    <message>
        <source>Barcode labels: Line #2 prints as a barcode</source>
        <translation>Etiquetas de código de barras: la línea #2 se imprime como código de barras</translation>
    </message>
    <message>
        <source>Return-address labels: fill Lines 1 to 3, then press Print</source>
        <translation>Etiquetas de remitente: rellene las líneas 1 a 3 y pulse Imprimir</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>The last %1 bytes of %2 are an incomplete contact.</source>
        <translation>Los últimos %1 bytes de %2 son un contacto incompleto.</translation>
    </message>
    <message>
        <source>Record %1 of %2 is damaged: a field separator or the line end is not where it belongs. It is shown as stored.</source>
        <translation>El registro %1 de %2 está dañado: un separador de campo o el fin de línea no está en su sitio. Se muestra tal como está guardado.</translation>
    </message>
    <message>
        <source>Records %1 of %2 are damaged: a field separator or the line end is not where it belongs. They are shown as stored.</source>
        <translation>Los registros %1 de %2 están dañados: un separador de campo o el fin de línea no está en su sitio. Se muestran tal como están guardados.</translation>
    </message>
    <message>
        <source>Remove them? A copy of the whole file is kept as %1 first.</source>
        <translation>¿Eliminarlos? Antes se guarda una copia del archivo entero como %1.</translation>
    </message>
    <message>
        <source>Birthdate (%1):</source>
        <translation>Fecha de nacimiento (%1):</translation>
    </message>
    <message>
        <source>Importing contacts</source>
        <translation>Importando contactos</translation>
    </message>
    <message>
        <source>Line #%1 has %2 characters; a return-address label (%3) holds %4.</source>
        <translation>La línea #%1 tiene %2 caracteres; una etiqueta de remitente (%3) admite %4.</translation>
    </message>
    <message>
        <source>A return-address label (%1) holds %2 characters a line.</source>
        <translation>Una etiqueta de remitente (%1) admite %2 caracteres por línea.</translation>
    </message>
    <message>
        <source>Prints %1 return address labels on %2 %3 [%4 inch x %5 inch] labels</source>
        <translation>Imprime %1 etiquetas de remitente en etiquetas %2 %3 [%4 pulgada x %5 pulgada]</translation>
    </message>
    <message>
        <source>Load printer with %1 %2 label stock</source>
        <translation>Cargue la impresora con etiquetas %1 %2</translation>
    </message>
    <message>
        <source>Printing the report</source>
        <translation>Imprimiendo el informe</translation>
    </message>
    <message>
        <source>Printing envelopes</source>
        <translation>Imprimiendo sobres</translation>
    </message>
    <message>
        <source>Printing labels</source>
        <translation>Imprimiendo etiquetas</translation>
    </message>
    <message>
        <source>All Contacts</source>
        <translation>Todos los contactos</translation>
    </message>
    <message>
        <source>Contacts Found = %1</source>
        <translation>Contactos encontrados = %1</translation>
    </message>
    <message>
        <source>No web browser opened %1; the address is on the clipboard.</source>
        <translation>Ningún navegador web abrió %1; la dirección está en el portapapeles.</translation>
    </message>
    <message>
        <source>No program opened %1; its path is on the clipboard: %2</source>
        <translation>Ningún programa abrió %1; su ruta está en el portapapeles: %2</translation>
    </message>
    <message>
        <source>An error has occurred. Error number %1 -- %2.  Try again, or notify %3.</source>
        <translation>Se ha producido un error. Error número %1 -- %2.  Inténtelo de nuevo, o avise a %3.</translation>
    </message>
    <message>
        <source>Date must be in format %1   Example: April 10, 1980 is %2</source>
        <translation>La fecha debe tener el formato %1   Ejemplo: el 10 de abril de 1980 es %2</translation>
    </message>
    <message>
        <source>Some letters cannot be stored in a contact file and will be replaced:

%1

Save anyway?</source>
        <translation>Algunas letras no se pueden guardar en un archivo de contactos y se sustituirán:

%1

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>este contacto</translation>
    </message>
    <message>
        <source>Delete %1?<byte value="xd"/>
The entire contact is removed from your file.</source>
        <translation>¿Eliminar %1?<byte value="xd"/>
El contacto entero se quita de su archivo.</translation>
    </message>
    <message>
        <source>Birthdate %1 is not a real date.</source>
        <translation>La fecha de nacimiento %1 no es una fecha real.</translation>
    </message>
    <message>
        <source>Date error</source>
        <translation>Error de fecha</translation>
    </message>
    <message>
        <source>The address has more lines than the label&apos;s five, so this was left out:
%1</source>
        <translation>La dirección tiene más líneas que las cinco de la etiqueta, así que se omitió esto:
%1</translation>
    </message>
    <message>
        <source>Cannot be greater than %1</source>
        <translation>No puede ser mayor que %1</translation>
    </message>
    <message>
        <source>Enter a number between 1 and %1</source>
        <translation>Escriba un número entre 1 y %1</translation>
    </message>
    <message>
        <source>Maximum is %1</source>
        <translation>El máximo es %1</translation>
    </message>
    <message>
        <source>Label position cannot exceed %1</source>
        <translation>La posición de etiqueta no puede superar %1</translation>
    </message>
    <message>
        <source>Use a dash when specifying a range of labels to print.  Examples: 1-%1, %2, %3.  Each number represents a label position on label sheet.</source>
        <translation>Use un guion para indicar un rango de etiquetas que imprimir.  Ejemplos: 1-%1, %2, %3.  Cada número representa una posición de etiqueta en la hoja.</translation>
    </message>
    <message>
        <source>Include dash for range of labels</source>
        <translation>Incluya un guion para un rango</translation>
    </message>
    <message>
        <source>No more than %1 labels may be printed.  To print an entire sheet, enter 1-%1.</source>
        <translation>No se pueden imprimir más de %1 etiquetas.  Para imprimir una hoja entera, escriba 1-%1.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>line %1: %2, like %3</source>
        <translation>línea %1: %2, como %3</translation>
    </message>
    <message>
        <source>Lines skipped as duplicates: %1</source>
        <translation>Líneas omitidas por duplicadas: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Lines not imported: %1</source>
        <translation>Líneas no importadas: %1</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot; stored as &quot;%4&quot;</source>
        <translation>línea %1: %2 «%3» guardado como «%4»</translation>
    </message>
    <message>
        <source>Values shortened to fit: %1</source>
        <translation>Valores acortados para caber: %1</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot;</source>
        <translation>línea %1: %2 «%3»</translation>
    </message>
    <message>
        <source> as &quot;%1&quot;</source>
        <translation> como «%1»</translation>
    </message>
    <message>
        <source>Values moved to Notes: %1</source>
        <translation>Valores movidos a Notas: %1</translation>
    </message>
    <message>
        <source>Values left out, no room for them: %1</source>
        <translation>Valores omitidos, sin sitio para ellos: %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>Lines with a quote never closed, read as written: %1</source>
        <translation>Líneas con una comilla nunca cerrada, leídas tal como están: %1</translation>
    </message>
    <message>
        <source>Import cancelled.  %1 contacts were imported before it stopped.</source>
        <translation>Importación cancelada.  Se importaron %1 contactos antes de que se detuviera.</translation>
    </message>
    <message>
        <source>D O N E !  %1 contacts successfully imported.</source>
        <translation>¡ H E C H O !  %1 contactos importados correctamente.</translation>
    </message>
    <message>
        <source>Columns used: %1.</source>
        <translation>Columnas usadas: %1.</translation>
    </message>
    <message>
        <source>Shortened to fit; typed: %1</source>
        <translation>Acortado para que quepa; escrito: %1</translation>
    </message>
    <message>
        <source>Contact Files</source>
        <translation>Archivos de contactos</translation>
    </message>
    <message>
        <source>Data Files</source>
        <translation>Archivos de datos</translation>
    </message>
    <message>
        <source>vCard Files</source>
        <translation>Archivos vCard</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>%1 %2 (typed: %3)</source>
        <translation>%1 %2 (escrito: %3)</translation>
    </message>
    <message>
        <source>Some parts of the typed address are too long for their fields and were shortened:
%1

The shortened fields are marked; check them before you save.</source>
        <translation>Algunas partes de la dirección escrita son demasiado largas para sus campos y se han acortado:
%1

Los campos acortados están marcados; revíselos antes de guardar.</translation>
    </message>
    <message>
        <source>Not a contact file</source>
        <translation>No es un archivo de contactos</translation>
    </message>
    <message>
        <source>%1 is not a contact file: %2

The file was not opened and has not been changed.</source>
        <translation>%1 no es un archivo de contactos: %2

El archivo no se ha abierto ni se ha modificado.</translation>
    </message>
    <message>
        <source>it is a device, pipe or socket, not a file on disk.</source>
        <translation>es un dispositivo, una tubería o un socket, no un archivo en disco.</translation>
    </message>
    <message>
        <source>Input too large</source>
        <translation>Entrada demasiado grande</translation>
    </message>
    <message>
        <source>%1 is larger than %2.

The file was not opened and has not been changed.</source>
        <translation>%1 supera %2.

El archivo no se ha abierto ni se ha modificado.</translation>
    </message>
    <message>
        <source>its first record lacks the field separators and the line end of a contact record.</source>
        <translation>a su primer registro le faltan los separadores de campo y el fin de línea de un registro de contacto.</translation>
    </message>
    <message>
        <source>Journal not applied</source>
        <translation>Diario no aplicado</translation>
    </message>
    <message>
        <source>%1 was not applied to %2: it %3. </source>
        <translation>%1 no se ha aplicado a %2: %3. </translation>
    </message>
    <message>
        <source>It could not be moved aside (%1), so %2 cannot be changed until it is removed.</source>
        <translation>No se ha podido apartar (%1), así que %2 no se puede cambiar hasta que se elimine.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>Se conserva como %1.</translation>
    </message>
    <message>
        <source>Unfinished change</source>
        <translation>Cambio sin terminar</translation>
    </message>
    <message>
        <source>An interrupted change to %1 was undone, but its journal %2 could not be removed (%3), so %1 cannot be changed until it can be.</source>
        <translation>Se ha deshecho un cambio interrumpido en %1, pero su diario %2 no se ha podido eliminar (%3), así que %1 no se puede cambiar hasta que se pueda.</translation>
    </message>
    <message>
        <source>An unfinished change to %1 is pending: it is shown as it was before that change, which is undone when the file is next opened where it can be written.</source>
        <translation>Hay un cambio sin terminar en %1: se muestra como era antes de ese cambio, que se deshará la próxima vez que el archivo se abra donde se pueda escribir.</translation>
    </message>
    <message>
        <source>%1 is not applied to %2: it %3.</source>
        <translation>%1 no se aplica a %2: %3.</translation>
    </message>
    <message>
        <source>Overflow: %1 would grow beyond %2.</source>
        <translation>Desbordamiento: %1 superaría %2.</translation>
    </message>
    <message>
        <source>Contact file in use</source>
        <translation>Archivo de contactos en uso</translation>
    </message>
    <message>
        <source>%1 is open in another copy of Zentrova.

Close it there, then open it here again.</source>
        <translation>%1 está abierto en otra copia de Zentrova.

Ciérrelo allí y vuelva a abrirlo aquí.</translation>
    </message>
    <message>
        <source>File with several names</source>
        <translation>Archivo con varios nombres</translation>
    </message>
    <message>
        <source>%1 has %2 names (hard links). If a change to it is interrupted, the next open through any of them undoes the change for you; another user who opens it through another name does not see the unfinished change, and should not change the file until you have opened it again.</source>
        <translation>%1 tiene %2 nombres (enlaces duros). Si se interrumpe un cambio, la siguiente apertura por cualquiera de ellos lo deshace por usted; otro usuario que lo abra por otro nombre no ve el cambio sin terminar y no debería cambiar el archivo hasta que usted lo haya vuelto a abrir.</translation>
    </message>
    <message>
        <source>File not found: %1 was removed or replaced while it was open</source>
        <translation>Archivo no encontrado: %1 se eliminó o se sustituyó mientras estaba abierto</translation>
    </message>
    <message>
        <source>2 GiB (2,147,483,648 bytes), the most a contact file may hold</source>
        <translation>2 GiB (2.147.483.648 bytes), el máximo de un archivo de contactos</translation>
    </message>
    <message>
        <source>New contacts file</source>
        <translation>Nuevo archivo de contactos</translation>
    </message>
    <message>
        <source>Open contacts file</source>
        <translation>Abrir archivo de contactos</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>writes at byte %1, past the %2 bytes it recorded</source>
        <translation>escribe en el byte %1, más allá de los %2 bytes que registró</translation>
    </message>
    <message>
        <source>would lengthen the file from %1 to %2 bytes</source>
        <translation>alargaría el archivo de %1 a %2 bytes</translation>
    </message>
    <message>
        <source>is a symbolic link, not a journal</source>
        <translation>es un enlace simbólico, no un diario</translation>
    </message>
    <message>
        <source>is a folder, not a journal</source>
        <translation>es una carpeta, no un diario</translation>
    </message>
    <message>
        <source>is a pipe (FIFO), not a journal</source>
        <translation>es una tubería (FIFO), no un diario</translation>
    </message>
    <message>
        <source>is a socket, not a journal</source>
        <translation>es un socket, no un diario</translation>
    </message>
    <message>
        <source>is a device, not a journal</source>
        <translation>es un dispositivo, no un diario</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>was replaced while it was read</source>
        <translation>se sustituyó mientras se leía</translation>
    </message>
    <message>
        <source>belongs to another user (user id %1)</source>
        <translation>pertenece a otro usuario (id. de usuario %1)</translation>
    </message>
    <message>
        <source>is not a journal</source>
        <translation>no es un diario</translation>
    </message>
    <message>
        <source>comes from an earlier version of Zentrova and does not say which file it was written for</source>
        <translation>procede de una versión anterior de Zentrova y no indica para qué archivo se escribió</translation>
    </message>
    <message>
        <source>is the journal of another file</source>
        <translation>es el diario de otro archivo</translation>
    </message>
    <message>
        <source>does not match the file: it was replaced or changed after the journal was written</source>
        <translation>no coincide con el archivo: este se sustituyó o se cambió después de escribirse el diario</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>todos los nombres posibles están ocupados</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is stored as &quot;%3&quot;</source>
        <translation>%1 «%2» se guarda como «%3»</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Longitud de registro incorrecta</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Número de registro incorrecto</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Formato de archivo no válido</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Índice de matriz de propiedades no válido</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <source>Cancel was selected</source>
        <translation>Se eligió Cancelar</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o por el objeto</translation>
    </message>
    <message>
        <source>it is the same file as the input %1</source>
        <translation>es el mismo archivo que la entrada %1</translation>
    </message>
    <message>
        <source>%1 %2 could not be written: %3.</source>
        <translation>%1 %2 no se ha podido escribir: %3.</translation>
    </message>
    <message>
        <source>it is a device, pipe or socket, not a regular file</source>
        <translation>es un dispositivo, una tubería o un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>End of file.</source>
        <translation>Fin del archivo.</translation>
    </message>
    <message>
        <source>No more contacts</source>
        <translation>No hay más contactos</translation>
    </message>
    <message>
        <source>Beginning of file.</source>
        <translation>Principio del archivo.</translation>
    </message>
    <message>
        <source>Start of file reached</source>
        <translation>Se ha llegado al principio del archivo</translation>
    </message>
    <message>
        <source>First name must be %1 characters or less.</source>
        <translation>El nombre debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Enter only %1 character for middle initial.</source>
        <translation>Escriba solo %1 carácter para la inicial del segundo nombre.</translation>
    </message>
    <message>
        <source>Enter last name, %1 characters or less.</source>
        <translation>Escriba el apellido, %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Street address must be %1 characters or less.</source>
        <translation>La dirección debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Street address2 must be %1 characters or less.</source>
        <translation>La dirección 2 debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>City must be %1 characters or less.</source>
        <translation>La ciudad debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Zip Code must be %1 characters or less.</source>
        <translation>El código postal debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Country must be %1 characters or less. For example, USA.</source>
        <translation>El país debe tener %1 caracteres como máximo. Por ejemplo, USA.</translation>
    </message>
    <message>
        <source>Home Phone must be %1 characters or less.</source>
        <translation>El teléfono de casa debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Cell Phone must be %1 characters or less.</source>
        <translation>El móvil debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Work Phone must be %1 characters or less.</source>
        <translation>El teléfono del trabajo debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Email address must be %1 characters or less.</source>
        <translation>El correo electrónico debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Category must be %1 characters or less.</source>
        <translation>La categoría debe tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Notes must be %1 characters or less.</source>
        <translation>Las notas deben tener %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Email address cannot contain a comma.</source>
        <translation>El correo electrónico no puede contener una coma.</translation>
    </message>
    <message>
        <source>Email address cannot contain a space.</source>
        <translation>El correo electrónico no puede contener un espacio.</translation>
    </message>
    <message>
        <source>Email address must contain the &apos;@&apos; character.</source>
        <translation>El correo electrónico debe contener el carácter &apos;@&apos;.</translation>
    </message>
    <message>
        <source>Email address must contain the &apos;.&apos; character.</source>
        <translation>El correo electrónico debe contener el carácter &apos;.&apos;.</translation>
    </message>
    <message>
        <source>State must be 2 character abbreviation.</source>
        <translation>El estado debe ser una abreviatura de 2 caracteres.</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Datos del contacto</translation>
    </message>
    <message>
        <source>No contact chosen</source>
        <translation>Ningún contacto elegido</translation>
    </message>
    <message>
        <source>Confirm deletion.</source>
        <translation>Confirmar la eliminación.</translation>
    </message>
    <message>
        <source>%1 is a vCard file, open read only: import it into a contacts file (.DAT) to add, change or delete contacts.</source>
        <translation>%1 es un archivo vCard, abierto solo para lectura: impórtelo en un archivo de contactos (.DAT) para añadir, cambiar o eliminar contactos.</translation>
    </message>
    <message>
        <source>%1 is a CSV file, open read only: import it into a contacts file (.DAT) to add, change or delete contacts.</source>
        <translation>%1 es un archivo CSV, abierto solo para lectura: impórtelo en un archivo de contactos (.DAT) para añadir, cambiar o eliminar contactos.</translation>
    </message>
    <message>
        <source>The export file</source>
        <translation>El archivo de exportación</translation>
    </message>
    <message>
        <source>D O N E !  A %1 of contacts has been created and stored in your Zentrova folder.  This file is named %2</source>
        <translation>¡ H E C H O !  Se ha creado un %1 de contactos y se ha guardado en su carpeta de Zentrova.  El archivo se llama %2</translation>
    </message>
    <message>
        <source>csv file</source>
        <translation>archivo csv</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>archivo de texto</translation>
    </message>
    <message>
        <source>vCard file</source>
        <translation>archivo vCard</translation>
    </message>
    <message>
        <source>No contacts</source>
        <translation>Sin contactos</translation>
    </message>
    <message>
        <source>%1: the header line names no column to read contacts from.</source>
        <translation>%1: la línea de encabezado no nombra ninguna columna de la que leer contactos.</translation>
    </message>
    <message>
        <source>%1: %2; split it into smaller files.</source>
        <translation>%1: %2; divídalo en archivos más pequeños.</translation>
    </message>
    <message>
        <source>it is larger than 2 GiB (2,147,483,648 bytes), the most read</source>
        <translation>supera los 2 GiB (2.147.483.648 bytes), el máximo que se lee</translation>
    </message>
    <message>
        <source>it holds more than 10,000,000 lines, the most read</source>
        <translation>tiene más de 10.000.000 líneas, el máximo que se lee</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Label Position %1</source>
        <translation>Posición de etiqueta %1</translation>
    </message>
    <message>
        <source>Label starting position cannot exceed ending position.</source>
        <translation>La posición inicial no puede ser mayor que la final.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Line #2 holds a character a Code 128 barcode cannot carry.  Use letters, digits and the usual signs only.</source>
        <translation>La línea 2 contiene un carácter que un código de barras Code 128 no puede llevar.  Use solo letras, cifras y los signos habituales.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>The labels of sheet %1 are too small for a barcode and its text.  Choose a sheet with taller labels.</source>
        <translation>Las etiquetas de la hoja %1 son demasiado pequeñas para un código de barras y su texto.  Elija una hoja con etiquetas más altas.</translation>
    </message>
    <message>
        <source>Line #2 is too long for its barcode to fit on the label and still scan.  Shorten Line #2 and press Print again.</source>
        <translation>La línea 2 es demasiado larga para que su código de barras quepa en la etiqueta y se pueda leer.  Acorte la línea 2 y pulse Imprimir de nuevo.</translation>
    </message>
    <message>
        <source>Barcode too long</source>
        <translation>Código de barras demasiado largo</translation>
    </message>
    <message>
        <source>No information entered</source>
        <translation>No se ha escrito ningún dato</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>Select Label stock or Envelope</source>
        <translation>Elija Hoja de etiquetas o Sobre</translation>
    </message>
    <message>
        <source>Media Selection</source>
        <translation>Elección del soporte</translation>
    </message>
    <message>
        <source>Select Envelope size</source>
        <translation>Elija el tamaño del sobre</translation>
    </message>
    <message>
        <source>Select Left-Justified or Centered</source>
        <translation>Elija Alineado a la izquierda o Centrado</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Alineación del texto</translation>
    </message>
    <message>
        <source>Leave Lines 1,3,4,5 blank</source>
        <translation>Deje vacías las líneas 1, 3, 4 y 5</translation>
    </message>
    <message>
        <source>First name Search</source>
        <translation>Búsqueda por nombre</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name Search</source>
        <translation>Búsqueda por apellido</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>City Search</source>
        <translation>Búsqueda por ciudad</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>State Search</source>
        <translation>Búsqueda por estado</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Zip code Search</source>
        <translation>Búsqueda por código postal</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Email address Search</source>
        <translation>Búsqueda por correo electrónico</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Category Search</source>
        <translation>Búsqueda por categoría</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>The PDF file</source>
        <translation>El archivo PDF</translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation>Etiquetas de dirección</translation>
    </message>
    <message>
        <source>Address labels (inkjet)</source>
        <translation>Etiquetas de dirección (inyección de tinta)</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Etiquetas de envío</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Etiquetas de remitente</translation>
    </message>
    <message>
        <source>Mini address labels</source>
        <translation>Mini etiquetas de dirección</translation>
    </message>
    <message>
        <source>%1: %2, %3 on an %4 sheet</source>
        <translation>%1: %2, %3 en una hoja %4</translation>
    </message>
    <message>
        <source>%1: %2, %3 on a %4 sheet</source>
        <translation>%1: %2, %3 en una hoja %4</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Labels %1-%2</source>
        <translation>Etiquetas %1-%2</translation>
    </message>
    <message>
        <source>These lines were too long for their labels even at 6 points and were shortened:

%1</source>
        <translation>Estas líneas eran demasiado largas para sus etiquetas incluso a 6 puntos y se han acortado:

%1</translation>
    </message>
    <message>
        <source>Enter the label position [a number between 1 and %1] on which to print.  Example: label position 5 would be %2 of label sheet.  To print multiple labels, enter a range such as %3, %4, etc.  To print an entire sheet, enter 1-%1.</source>
        <translation>Escriba la posición de etiqueta [un número entre 1 y %1] en la que imprimir.  Ejemplo: la posición 5 es %2 de la hoja.  Para imprimir varias etiquetas, escriba un rango como %3, %4, etc.  Para imprimir una hoja entera, escriba 1-%1.</translation>
    </message>
    <message>
        <source>Enter 1 or range between 1 and %1 on which to print barcodes.  Must begin with 1.  Example: label position 1 would be left-most label on 1st row of label sheet.  To print multiple labels, enter a range such as %2, %3, etc.  To print entire sheet, enter 1-%1.</source>
        <translation>Escriba 1 o un rango entre 1 y %1 en el que imprimir códigos de barras.  Debe empezar por 1.  Ejemplo: la posición 1 es la etiqueta de la izquierda de la 1.ª fila de la hoja.  Para imprimir varias etiquetas, escriba un rango como %2, %3, etc.  Para imprimir una hoja entera, escriba 1-%1.</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.ª</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>the middle label</source>
        <translation>la etiqueta central</translation>
    </message>
    <message>
        <source>the left-most label</source>
        <translation>la etiqueta de la izquierda</translation>
    </message>
    <message>
        <source>the right-most label</source>
        <translation>la etiqueta de la derecha</translation>
    </message>
    <message>
        <source>label %1 from the left</source>
        <translation>la etiqueta n.º %1 desde la izquierda</translation>
    </message>
    <message>
        <source>%1 on the %2 row</source>
        <translation>%1 de la %2 fila</translation>
    </message>
    <message>
        <source>Empty list, no envelopes to print.</source>
        <translation>Lista vacía, no hay sobres que imprimir.</translation>
    </message>
    <message>
        <source>Contacts file (.DAT)</source>
        <translation>Archivo de contactos (.DAT)</translation>
    </message>
    <message>
        <source>vCard file (.vcf)</source>
        <translation>Archivo vCard (.vcf)</translation>
    </message>
    <message>
        <source>Cards not read</source>
        <translation>Tarjetas no leídas</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened here.

Save your change into the file as it is now? The other program&apos;s changes to other contacts are kept. No leaves your change unsaved.</source>
        <translation>%1 ha sido modificado por otro programa desde que se abrió aquí.

¿Guardar su cambio en el archivo tal como está ahora? Los cambios del otro programa en otros contactos se conservan. No deja su cambio sin guardar.</translation>
    </message>
    <message>
        <source>File changed by another program</source>
        <translation>Archivo modificado por otro programa</translation>
    </message>
    <message>
        <source>%1 has cards that cannot be read. They are kept in the file as they are, but not shown. They begin on these lines: %2.</source>
        <translation>%1 contiene tarjetas que no se pueden leer. Se conservan tal cual en el archivo, pero no se muestran. Empiezan en estas líneas: %2.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while it was open here, so nothing was saved over those changes. Open the file again to see them, then make your change again.</source>
        <translation>%1 fue modificado por otro programa mientras estaba abierto aquí, así que no se guardó nada sobre esos cambios. Vuelva a abrir el archivo para verlos y haga su cambio de nuevo.</translation>
    </message>
    <message>
        <source>Enter last name.</source>
        <translation>Escriba el apellido.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>frmBirthdays</name>
    <message>
        <source>Birthday reminder</source>
        <translation>Recordatorio de cumpleaños</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation>Días que faltan</translation>
    </message>
    <message>
        <source>One birthday is coming up in the next %1 days</source>
        <translation>Un cumpleaños llega en los próximos %1 días</translation>
    </message>
    <message>
        <source>%1 birthdays are coming up in the next %2 days</source>
        <translation>%1 cumpleaños llegan en los próximos %2 días</translation>
    </message>
</context>
<context>
    <name>frmEdDelViewContact</name>
    <message>
        <source>Contact Information</source>
        <translation>Datos del contacto</translation>
    </message>
    <message>
        <source>Select Contact</source>
        <translation>Elegir contacto</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>Jump to first contact in file</source>
        <translation>Ir al primer contacto del archivo</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Contacto anterior</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Contacto siguiente</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Jump to last contact in file</source>
        <translation>Ir al último contacto del archivo</translation>
    </message>
    <message>
        <source>Choose the contact from the list to change it.</source>
        <translation>Elija el contacto en la lista para modificarlo.</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation>&amp;Guardar cambios</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Borrar contacto</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>&amp;Imprimir etiqueta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Volver a la pantalla principal</translation>
    </message>
    <message>
        <source>Pe&amp;ople Finder</source>
        <translation>Buscar &amp;personas</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>Buscar código p&amp;ostal</translation>
    </message>
    <message>
        <source>Look up Zip Code</source>
        <translation>Consultar el código postal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Acerca de Zentrova</translation>
    </message>
    <message>
        <source>Notes are limited to 80 characters</source>
        <translation>Las notas están limitadas a 80 caracteres</translation>
    </message>
</context>
<context>
    <name>frmLMAbout</name>
    <message>
        <source>About Zentrova</source>
        <translation>Acerca de Zentrova</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Zentrova prints mailing labels on the common Letter and A4 label sheets (Avery 5160 and 8160 among them), return-address labels on 80-up sheets (Avery 5167), envelopes in seven sizes and Code 128 barcode labels from the lines you type, and keeps a contacts file from which it prints labels, a contacts report and contact detail pages.</source>
        <translation>Zentrova imprime etiquetas de dirección en las hojas Letter y A4 habituales (entre ellas Avery 5160 y 8160), etiquetas de remitente en hojas de 80 (Avery 5167), sobres de siete tamaños y etiquetas con código de barras Code 128 a partir de las líneas que escribe, y lleva un archivo de contactos con el que imprime etiquetas, un informe de contactos y fichas de contacto.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. Print a test sheet on plain paper before printing on label stock or envelopes. Keep a copy of your contacts files.</source>
        <translation>Este programa se ofrece tal cual, sin garantía de ningún tipo. Imprima una hoja de prueba en papel normal antes de imprimir en hojas de etiquetas o sobres. Guarde una copia de sus archivos de contactos.</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>Licencia: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>frmLMExport</name>
    <message>
        <source>Export Contacts</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>Zentrova</source>
        <translation>Zentrova</translation>
    </message>
    <message>
        <source>&amp;Export contacts to comma separated values (.csv) file</source>
        <translation>&amp;Exportar contactos a un archivo de valores separados por comas (.csv)</translation>
    </message>
    <message>
        <source>Creates and stores a csv file of contacts, with file name of: ZTVC_filename.csv</source>
        <translation>Crea y guarda un archivo CSV de contactos, con el nombre: ZTVC_filename.csv</translation>
    </message>
    <message>
        <source>Export contacts &amp;to text (.txt) file</source>
        <translation>Exportar contactos a un archivo de &amp;texto (.txt)</translation>
    </message>
    <message>
        <source>Creates and stores a text file of contacts, with file name of: ZTVT_filename.txt</source>
        <translation>Crea y guarda un archivo de texto de contactos, con el nombre: ZTVT_filename.txt</translation>
    </message>
    <message>
        <source>Export contacts to &amp;vCard (.vcf) file</source>
        <translation>Exportar contactos a un archivo &amp;vCard (.vcf)</translation>
    </message>
    <message>
        <source>Creates and stores a vCard file of contacts, with file name of: ZTVV_filename.vcf</source>
        <translation>Crea y guarda un archivo vCard de contactos, con el nombre: ZTVV_filename.vcf</translation>
    </message>
    <message>
        <source>Write the .csv file in the &amp;Windows-1252 code page (for older programs)</source>
        <translation>Escribir el archivo .csv en la página de códigos &amp;Windows-1252 (para programas antiguos)</translation>
    </message>
    <message>
        <source>Without it the .csv file is UTF-8, as current spreadsheet and address book programs read it</source>
        <translation>Si no, el archivo .csv está en UTF-8, como lo leen las hojas de cálculo y libretas de direcciones actuales</translation>
    </message>
    <message>
        <source>C&amp;reate export file</source>
        <translation>C&amp;rear archivo de exportación</translation>
    </message>
    <message>
        <source>Creates selected export file and stores in application&apos;s folder</source>
        <translation>Crea el archivo de exportación elegido y lo guarda en la carpeta del programa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Volver a la pantalla principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Acerca de Zentrova</translation>
    </message>
    <message>
        <source>Select type of export file to create, Comma Separated Values (csv), Text (txt) or vCard (vcf).
Export file will contain First Name, Middle Initial, Last Name, Street Address1,
Street Address 2, City, State, Zip Code, Country, Home Phone, Cell Phone,
Work Phone, Email Address, Birthdate, Category, and Notes.
The export file will be stored in your Zentrova folder.</source>
        <translation>Elija el tipo de archivo de exportación: valores separados por comas (csv), texto (txt) o vCard (vcf).
El archivo contendrá nombre, inicial del segundo nombre, apellido, dirección,
dirección 2, ciudad, estado, código postal, país, teléfono de casa, móvil,
teléfono del trabajo, correo electrónico, fecha de nacimiento, categoría y notas.
El archivo de exportación se guardará en su carpeta de Zentrova.</translation>
    </message>
</context>
<context>
    <name>frmLMImport</name>
    <message>
        <source>Import Contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>&amp;Open csv file</source>
        <translation>A&amp;brir archivo CSV</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Acerca de Zentrova</translation>
    </message>
    <message>
        <source>First, download contacts (as a csv file) from your email provider or other source, and save to PC.
When ready, click &apos;Open csv file&apos; to select the file to import.  Click &apos;Import&apos; to begin importing.</source>
        <translation>Primero descargue los contactos (como archivo csv) de su proveedor de correo u otra fuente y guárdelos en el PC.
Después, pulse «Abrir archivo CSV» para elegir el archivo que importar.  Pulse «Importar» para empezar a importar.</translation>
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
        <translation>Línea 1:</translation>
    </message>
    <message>
        <source>Line #2:</source>
        <translation>Línea 2:</translation>
    </message>
    <message>
        <source>Line #3:</source>
        <translation>Línea 3:</translation>
    </message>
    <message>
        <source>Line #4:</source>
        <translation>Línea 4:</translation>
    </message>
    <message>
        <source>Line #5:</source>
        <translation>Línea 5:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>&amp;Label stock</source>
        <translation>&amp;Hoja de etiquetas</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Hoja de etiquetas</translation>
    </message>
    <message>
        <source>Filter sheets</source>
        <translation>Filtrar hojas</translation>
    </message>
    <message>
        <source>E&amp;nvelope</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Po&amp;rtrait</source>
        <translation>Ver&amp;tical</translation>
    </message>
    <message>
        <source>Land&amp;scape</source>
        <translation>Hori&amp;zontal</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Left-&amp;Justified</source>
        <translation>Alineado a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Cen&amp;tered</source>
        <translation>Cent&amp;rado</translation>
    </message>
    <message>
        <source>Select Envelope Size</source>
        <translation>Elegir tamaño de sobre</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>If checked, will print envelope in bold</source>
        <translation>Si está marcado, el sobre se imprime en negrita</translation>
    </message>
    <message>
        <source>No. of indents (Left margin)  ---&gt;</source>
        <translation>N.º de sangrías (margen izquierdo)  ---&gt;</translation>
    </message>
    <message>
        <source>No. of pad rows (Top margin):</source>
        <translation>N.º de líneas vacías (margen superior):</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Impri&amp;mir</translation>
    </message>
    <message>
        <source>Prints 80 return address labels on one sheet (Avery 5167)</source>
        <translation>Imprime 80 etiquetas de remitente en una hoja (Avery 5167)</translation>
    </message>
    <message>
        <source>Clear For&amp;m</source>
        <translation>Limpiar &amp;formulario</translation>
    </message>
    <message>
        <source>Barco&amp;de Labels</source>
        <translation>Eti&amp;quetas de código de barras</translation>
    </message>
    <message>
        <source>Prints barcodes on standard 1 inch x 2 5/8 inch labels (30 labels/sheet)</source>
        <translation>Imprime códigos de barras en etiquetas estándar de 1 pulgada x 2 5/8 pulgadas (30 etiquetas/hoja)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Add Contact</source>
        <translation>Aña&amp;dir contacto</translation>
    </message>
    <message>
        <source>Add a new contact to file</source>
        <translation>Añadir un contacto nuevo al archivo</translation>
    </message>
    <message>
        <source>F&amp;ind Contact</source>
        <translation>Buscar c&amp;ontacto</translation>
    </message>
    <message>
        <source>Retrieve a contact from file</source>
        <translation>Recuperar un contacto del archivo</translation>
    </message>
    <message>
        <source>Pe&amp;ople Finder</source>
        <translation>Buscar &amp;personas</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>Buscar códi&amp;go postal</translation>
    </message>
    <message>
        <source>Look up Zip Code</source>
        <translation>Consultar el código postal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contactos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Enable Birthday Reminders</source>
        <translation>Activar recordatorios de cumpleaños</translation>
    </message>
    <message>
        <source>Disable Birthday Reminders</source>
        <translation>Desactivar recordatorios de cumpleaños</translation>
    </message>
    <message>
        <source>Return Address Labels</source>
        <translation>Etiquetas de remitente</translation>
    </message>
    <message>
        <source>State Abbreviations</source>
        <translation>Abreviaturas de los estados</translation>
    </message>
    <message>
        <source>Barcode Labels</source>
        <translation>Etiquetas de código de barras</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>Edit Contact</source>
        <translation>Editar contacto</translation>
    </message>
    <message>
        <source>Find Contact</source>
        <translation>Buscar contacto</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Borrar contacto</translation>
    </message>
    <message>
        <source>Search Contacts</source>
        <translation>Buscar en los contactos</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>&amp;One Contact</source>
        <translation>&amp;Un contacto</translation>
    </message>
    <message>
        <source>&amp;All Contacts</source>
        <translation>Todo&amp;s los contactos</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Acerca de Zentrova</translation>
    </message>
    <message>
        <source>Print ret&amp;urn address</source>
        <translation>Remitente &amp;junto a la dirección</translation>
    </message>
    <message>
        <source>If checked, prints the return address saved in File &gt; Settings in the envelope&apos;s top-left corner</source>
        <translation>Si está marcada, imprime el remitente guardado en Archivo &gt; Configuración en la esquina superior izquierda del sobre</translation>
    </message>
</context>
<context>
    <name>frmNewContact</name>
    <message>
        <source>Add Contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Saves contact to file</source>
        <translation>Guarda el contacto en el archivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Return to main screen</source>
        <translation>Volver a la pantalla principal</translation>
    </message>
    <message>
        <source>&amp;People Finder</source>
        <translation>Buscar &amp;personas</translation>
    </message>
    <message>
        <source>&amp;Zip Code Finder</source>
        <translation>Buscar código p&amp;ostal</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Acerca de Zentrova</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Home country:</source>
        <translation>País de o&amp;rigen:</translation>
    </message>
    <message>
        <source>Addresses in the home country print without a country line; every other address ends with its country&apos;s name.</source>
        <translation>Las direcciones del país de origen se imprimen sin línea de país; las demás terminan con el nombre de su país.</translation>
    </message>
    <message>
        <source>Printer alignment</source>
        <translation>Alineación de la impresora</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>&amp;Millimetres</source>
        <translation>&amp;Milímetros</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>P&amp;ulgadas</translation>
    </message>
    <message>
        <source>Move &amp;right by:</source>
        <translation>Mover a la &amp;derecha:</translation>
    </message>
    <message>
        <source>Move right by</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Move &amp;down by:</source>
        <translation>Mover hacia a&amp;bajo:</translation>
    </message>
    <message>
        <source>Move down by</source>
        <translation>Mover hacia abajo</translation>
    </message>
    <message>
        <source>Stretch &amp;across by:</source>
        <translation>Estirar a lo &amp;ancho:</translation>
    </message>
    <message>
        <source>Stretch across by</source>
        <translation>Estirar a lo ancho</translation>
    </message>
    <message>
        <source>Stretch do&amp;wn by:</source>
        <translation>Estirar a lo &amp;largo:</translation>
    </message>
    <message>
        <source>Stretch down by</source>
        <translation>Estirar a lo largo</translation>
    </message>
    <message>
        <source>Print alignment &amp;sheet</source>
        <translation>Imprimir hoja de ali&amp;neación</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Re&amp;turn address:</source>
        <translation>Remiten&amp;te:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Return address, line 1</source>
        <translation>Remitente, línea 1</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Return address, line 2</source>
        <translation>Remitente, línea 2</translation>
    </message>
    <message>
        <source>Town, region and postcode</source>
        <translation>Ciudad, región y código postal</translation>
    </message>
    <message>
        <source>Return address, line 3</source>
        <translation>Remitente, línea 3</translation>
    </message>
    <message>
        <source>Country (when sent from abroad)</source>
        <translation>País (si se envía desde el extranjero)</translation>
    </message>
    <message>
        <source>Return address, line 4</source>
        <translation>Remitente, línea 4</translation>
    </message>
    <message>
        <source>Printed small in an envelope&apos;s top-left corner when Print return address is checked. Return address labels offer its first three lines.</source>
        <translation>Se imprime en pequeño en la esquina superior izquierda del sobre cuando «Remitente junto a la dirección» está marcado. Las etiquetas de remitente ofrecen sus tres primeras líneas.</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>No hay ninguna impresora instalada</translation>
    </message>
    <message>
        <source>Measure from the paper&apos;s left and top edges to the centre of each cross: it should lie exactly as far in as printed beside it. Subtract what it lies too far right or down from the offsets (add what it lies too far left or up) and print again until the crosses lie true and the outlines lie on the labels.</source>
        <translation>Mida desde los bordes izquierdo y superior del papel hasta el centro de cada cruz: debe quedar exactamente a la distancia impresa a su lado. Reste de los desplazamientos lo que quede demasiado a la derecha o abajo (sume lo que quede demasiado a la izquierda o arriba) e imprima de nuevo hasta que las cruces queden en su sitio y los contornos sobre las etiquetas.</translation>
    </message>
</context>
<context>
    <name>frmViewAll</name>
    <message>
        <source>All Contacts</source>
        <translation>Todos los contactos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>&amp;Last name</source>
        <translation>Ape&amp;llido</translation>
    </message>
    <message>
        <source>C&amp;ity</source>
        <translation>Ciu&amp;dad</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>E&amp;stado</translation>
    </message>
    <message>
        <source>&amp;Zip code</source>
        <translation>Código &amp;postal</translation>
    </message>
    <message>
        <source>Email &amp;address</source>
        <translation>Co&amp;rreo electrónico</translation>
    </message>
    <message>
        <source>Ca&amp;tegory</source>
        <translation>Ca&amp;tegoría</translation>
    </message>
    <message>
        <source>&amp;View all contacts without searching</source>
        <translation>&amp;Ver todos los contactos sin buscar</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Sort &amp;by first name</source>
        <translation>Ordenar por no&amp;mbre</translation>
    </message>
    <message>
        <source>S&amp;ort by last name</source>
        <translation>Ordenar por apell&amp;ido</translation>
    </message>
    <message>
        <source>Double-click contact to view or edit details</source>
        <translation>Haga doble clic en un contacto para ver o editar sus datos</translation>
    </message>
    <message>
        <source>New sea&amp;rch</source>
        <translation>N&amp;ueva búsqueda</translation>
    </message>
    <message>
        <source>Choose another search; the list stays until Get report</source>
        <translation>Elegir otra búsqueda; la lista se mantiene hasta «Obtener informe»</translation>
    </message>
    <message>
        <source>&amp;Get report</source>
        <translation>Obtener in&amp;forme</translation>
    </message>
    <message>
        <source>&amp;Print labels</source>
        <translation>Imprimir eti&amp;quetas</translation>
    </message>
    <message>
        <source>Print a label for each contact in list</source>
        <translation>Imprimir una etiqueta por cada contacto de la lista</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>About Zentrova</source>
        <translation>Acerca de Zentrova</translation>
    </message>
    <message>
        <source>First na&amp;me</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Print e&amp;nvelopes</source>
        <translation>Imprimir s&amp;obres</translation>
    </message>
    <message>
        <source>Print an envelope for each contact in list</source>
        <translation>Imprimir un sobre para cada contacto de la lista</translation>
    </message>
    <message>
        <source>Envelope Preview</source>
        <translation>Vista previa de sobres</translation>
    </message>
</context>
</TS>
