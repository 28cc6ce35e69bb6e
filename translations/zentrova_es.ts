<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
