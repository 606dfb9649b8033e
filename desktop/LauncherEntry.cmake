# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the desktop launcher for a program folder. Called at install time with
#   -DTEMPLATE=<lesarium.desktop.in> -DPROGRAM_DIR=<the installed folder> -DOUTPUT=<file to write>
# The folder may hold any character a path can; the values are escaped as desktop entries require.

# General string escapes of a desktop entry value: backslashes doubled, line ends spelled out.
function(escape_value text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program as one quoted argument of Exec: inside the quotes ", `, $ and \ take a backslash,
# % is doubled so that no field code is read, and then the general escapes apply on top.
function(escape_exec_argument text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "`" "\\`" text "${text}")
    string(REPLACE "$" "\\$" text "${text}")
    string(REPLACE "%" "%%" text "${text}")
    escape_value("\"${text}\"" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(program "${PROGRAM_DIR}/lesarium")
escape_value("${program}" LAUNCHER_TRY_EXEC)
escape_exec_argument("${program}" LAUNCHER_EXEC)
escape_value("${PROGRAM_DIR}" LAUNCHER_PATH)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
