# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the manual page of the command line from the program's own --help texts, so the two
# never disagree. Run with -DZENTROVA=<program> -DOUT=<file.1> -DVERSION=<x.y.z>.
set(ENV{QT_QPA_PLATFORM} offscreen)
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
")
file(WRITE ${OUT} "${page}")
