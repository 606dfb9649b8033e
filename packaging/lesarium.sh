#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Lesarium from its installed program folder.
# The browser engine's sandbox cannot run for root, so only then is it switched off; for every other user it
# stays on.
if [ "$(id -u)" -eq 0 ]; then
    QTWEBENGINE_DISABLE_SANDBOX=1
    export QTWEBENGINE_DISABLE_SANDBOX
fi
exec /usr/lib/lesarium/lesarium "$@"
