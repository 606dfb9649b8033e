// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngineSetup.h"

#include <QByteArray>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtGlobal>

void prepareWebEngine()
{
    // The engine reads its language from these flags when it starts; without one it follows LANG.
    // A language given there on purpose is kept.
    static const char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    const QByteArray flags = qgetenv(flagsVariable);
    if (flags.contains("--lang="))
        return;
    qputenv(flagsVariable, (flags + " --lang=de").trimmed());
}

void keepLocalPagesToThemselves(QWebEngineSettings &settings)
{
    // Reading other local files is left to the request interceptor: switching the engine's file access off
    // would also keep the page's own pictures and style sheets from showing.
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
}

void showPdfInBrowser(QWebEngineSettings &settings)
{
    // The viewer is an extension of the engine, which loads only while plugins may.
    settings.setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings.setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
}

void askForGerman(QWebEngineProfile &profile)
{
    // The engine's language switch covers its own texts only; without this, requests carry no language.
    profile.setHttpAcceptLanguage(QStringLiteral("de-DE,de;q=0.9,en;q=0.5"));
}
