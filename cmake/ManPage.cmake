# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the manual page of the command line from the program's own --help texts, so the two
# never disagree. Run with -DZENTROVA=<program> -DOUT=<file.1> -DVERSION=<x.y.z>.
set(ENV{QT_QPA_PLATFORM} offscreen)
# The manual page is English, whatever the language of the machine that builds it.
foreach(v LANGUAGE LC_ALL LC_MESSAGES LANG)
  set(ENV{${v}} C)
endforeach()
execute_process(COMMAND ${ZENTROVA} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zentrova --help failed")
endif()

function(troff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  # A line starting with a dot or quote would be read as a request.
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

troff_escape("${help}" help_escaped)
set(page ".TH ZENTROVA 1 \"\" \"Zentrova ${VERSION}\" \"User Commands\"
.SH NAME
zentrova \\- print mailing labels and envelopes, keep a contacts file
.SH SYNOPSIS
.B zentrova
.br
.B zentrova
.I COMMAND
.RI [ OPTIONS ]
.SH DESCRIPTION
Without arguments, zentrova opens its window. With a command it runs the same print and
contact-file jobs without a window, for scripts.
.PP
.nf
${help_escaped}.fi
.SH COMMANDS
")
string(REGEX MATCHALL "\n  zentrova [a-z][a-z-]*" names "${help}")
foreach(line ${names})
  string(REGEX REPLACE "\n  zentrova " "" name "${line}")
  execute_process(COMMAND ${ZENTROVA} ${name} --help OUTPUT_VARIABLE usage RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zentrova ${name} --help failed")
  endif()
  troff_escape("${usage}" usage_escaped)
  string(APPEND page ".SS ${name}\n.nf\n${usage_escaped}.fi\n")
endforeach()
string(APPEND page ".SH EXIT STATUS
0 done, 1 failed (input/output, printer), 2 input refused (the reason is on standard error).
.SH FILES
.TP
.I ~/Documents/Zentrova
The Zentrova folder (or
.BR $ZENTROVA_HOME ):
contacts files, exports and printed PDF files.
.TP
.I ~/.config/Zentrova/Zentrova.conf
The settings file. Its
.B [Settings]
section keeps, among others,
.BR LabelSheet :
the label sheet last chosen in the window, which the print commands use without
.BR \\-\\-sheet .
.SH ENVIRONMENT
.TP
.B ZENTROVA_HOME
The Zentrova folder, instead of
.I ~/Documents/Zentrova
(the desktop's documents folder).
.TP
.B XDG_CONFIG_HOME
The settings file is
.I $XDG_CONFIG_HOME/Zentrova/Zentrova.conf
when this is set.
.TP
.BR LC_ALL \", \" LC_MESSAGES \", \" LANG \", \" LANGUAGE
The locale whose territory chooses the paper until a label sheet is chosen: the sheet 5160
and Letter paper for the report in the United States, Canada, Mexico and the other countries
that use Letter, and where the locale names no territory (C, POSIX); the sheet L7160 and A4
paper everywhere else. The C library's paper setting is not read.
.TP
.BR LC_ALL \", \" LC_TIME \", \" LANG
The locale of the dates shown: where dates are written as in en_US, and with no locale (C,
POSIX), the report's foot reads 12/07/2026, birthdays 12/07 and birthdates MM/DD/YYYY;
other locales show their own short date (07.12.26 under de_DE), and birthdates are shown and
typed with a four-digit year (07.12.1980). The contacts files keep their own form.
")
file(WRITE ${OUT} "${page}")
