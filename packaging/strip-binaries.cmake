# SPDX-FileCopyrightText: 2026 The Tallyvault developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on the staged files before they are packed: strips the executables as Debian's
# own tools do, debug symbols and the compiler's notes (.comment, .note) alike.
find_program(_strip NAMES strip)
if(NOT _strip)
    message(FATAL_ERROR "strip not found")
endif()
file(GLOB_RECURSE _programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER _programs INCLUDE REGEX "/bin/[^/]+$")
if(NOT _programs)
    message(FATAL_ERROR "no program to strip below ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(_program IN LISTS _programs)
    execute_process(COMMAND ${_strip} --remove-section=.comment --remove-section=.note "${_program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
