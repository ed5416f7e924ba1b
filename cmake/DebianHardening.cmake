# SPDX-FileCopyrightText: 2026 The Tallyvault developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags (fortify, stack protector, format checks, relro and bindnow), as
# dpkg-buildflags gives them, for every target; PIE through CMake's own switch. Only the
# hardening part of its answer is taken: optimisation and debug info follow the build type.
# Off where dpkg-buildflags is missing (other systems) or with -DTALLYVAULT_HARDENING=OFF.

option(TALLYVAULT_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
if(NOT TALLYVAULT_HARDENING OR NOT DPKG_BUILDFLAGS_EXECUTABLE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

function(_tallyvault_buildflags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
        set(flags "")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(kept "")
    foreach(flag IN LISTS flags)
        # -O and -g belong to the build type; the prefix maps name this checkout's folder,
        # which would make every worktree's compiler cache miss.
        if(NOT flag MATCHES "^-O|^-g|^-ffile-prefix-map|^-fdebug-prefix-map")
            list(APPEND kept "${flag}")
        endif()
    endforeach()
    set(${out} "${kept}" PARENT_SCOPE)
endfunction()

_tallyvault_buildflags(CPPFLAGS _cppflags)
_tallyvault_buildflags(CXXFLAGS _cxxflags)
_tallyvault_buildflags(LDFLAGS _ldflags)
# _FORTIFY_SOURCE needs an optimised build; a Debug build would only warn about it.
foreach(flag IN LISTS _cppflags)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
        add_compile_options(${flag})
    endif()
endforeach()
add_compile_options(${_cxxflags})
add_link_options(${_ldflags})
message(STATUS "Hardening flags from dpkg-buildflags: ${_cppflags} ${_cxxflags} ${_ldflags}")
