// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fetching the file a page shows (a PDF) through the engine's download, so that it comes as the page got it:
// with the page's cookies and login.

#include <QString>
#include <QUrl>

class QWebEnginePage;

// Fetches the address through the page's profile into the target file and waits for it without handling the
// user's input. The file is written under a temporary name beside the target and renamed when complete, so a
// failure leaves no half file and an older file of the target's name stays as it was. Throws BrowserError when
// the fetch fails or does not end within the time.
void fetchIntoFile(QWebEnginePage &page, const QUrl &address, const QString &target, int timeoutMs);
