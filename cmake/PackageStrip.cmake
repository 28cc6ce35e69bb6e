# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged, stripped files before it makes the package: removes the
# compiler's notes from the program too, as a distribution's own stripping does.
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
if(NOT programs)
  message(FATAL_ERROR "no program staged in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(p IN LISTS programs)
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment --remove-section=.note ${p}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
