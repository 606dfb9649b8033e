// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineReading.h"

#include "platform/PathText.h"
#include "platform/ProgramFiles.h"
#include "platform/WebBrowser.h"
#include "roles/BrowserFocus.h"
#include "roles/Messages.h"
#include "roles/Session.h"

#include <system_error>

OfflineReading::OfflineReading(Roles roles, QWidget *window, WebBrowser &browser, Dialogs &dialogs)
    : OpenDialog1 { QStringLiteral("Downloadauswahl Zeitungsseiten... "),
        { { QStringLiteral("HTM(L)-Seiten"), { QStringLiteral("*.htm"), QStringLiteral("*.html") } },
            // PDF editions saved by the download.
            { QStringLiteral("PDF-Ausgaben"), { QStringLiteral("*.pdf") } } },
        QString() }
    , roles_(roles)
    , window_(window)
    , browser_(browser)
    , dialogs_(dialogs)
{
}

void OfflineReading::run()
{
    roles_.session.goOffline();
    const std::filesystem::path store = roles_.session.offlineStore();
    std::error_code error;
    if (!std::filesystem::is_directory(store, error)) {
        roles_.messages.inform(nullptr, QStringLiteral("Noch keine Zeitungsseiten offline vorhanden..."));
        return;
    }
    checkEnterable(store);

    // The dialog takes its start folder as text, and text cannot carry name bytes that are no valid UTF-8:
    // it would open in a folder the user never had. Stop with a word on the cause instead.
    const QString storeText = displayText(store);
    if (!displaysExactly(store)) {
        roles_.messages.inform(nullptr,
            QStringLiteral("Der Ordner der Offline-Seiten kann nicht geöffnet werden: sein Name ist kein gültiges "
                           "UTF-8.\n\r%1\n\rBitte den Ordner (oder den Programmordner) umbenennen.")
                .arg(storeText));
        return;
    }
    OpenDialog1.InitialDir = storeText;
    const QString page = dialogs_.executeOpen(window_, OpenDialog1);
    if (page.isEmpty())
        return;
    browser_.Navigate(page);
    roles_.focus.focusBrowser();
}
