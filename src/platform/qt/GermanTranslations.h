// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads Qt's own German texts (dialog buttons such as "Ja", "Nein", "Abbrechen") into the application.

class QCoreApplication;

void installGermanTranslations(QCoreApplication &application);
