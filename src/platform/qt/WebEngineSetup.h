// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings the web engine takes only before it starts.

// Makes the engine speak German (its error pages, the language it asks servers for) whatever the
// environment's language is. Takes effect only before the first browser exists; calling it again does nothing.
void prepareWebEngine();

class QWebEngineSettings;

// Keeps a page loaded from a local file from cross-origin access to the network, while its own pictures and
// style sheets still load; the request interceptor keeps its scripts from other local files.
void keepLocalPagesToThemselves(QWebEngineSettings &settings);

// PDF files (e-paper editions) show in the engine's own viewer instead of going to a download.
void showPdfInBrowser(QWebEngineSettings &settings);

class QWebEngineProfile;

// Every request of the profile asks for German first, then English.
void askForGerman(QWebEngineProfile &profile);
