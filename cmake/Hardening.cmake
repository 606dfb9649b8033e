# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening, the flags `dpkg-buildflags` gives with DEB_BUILD_MAINT_OPTIONS=hardening=+all: a stack
# protector, checked string and memory functions (_FORTIFY_SOURCE=2, which needs an optimised build), format
# string checks, position-independent executables, and full RELRO with immediate binding. build/ has them, so
# the program that scripts/run.sh starts and the tests check is the one the Debian package holds.
option(LESARIUM_HARDENING "Build with Debian's hardening flags (not with LESARIUM_SANITIZE or LESARIUM_FUZZ)" ON)

# The sanitizers replace the very functions that fortification checks, and their builds are unoptimised.
if(LESARIUM_HARDENING AND NOT LESARIUM_SANITIZE AND NOT LESARIUM_FUZZ)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
