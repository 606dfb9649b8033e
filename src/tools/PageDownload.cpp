// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDownload.h"

#include "PageDownloadRules.h"
#include "platform/Clock.h"
#include "platform/Keystrokes.h"
#include "platform/PathText.h"
#include "platform/WebBrowser.h"
#include "roles/BrowserFocus.h"
#include "roles/ChosenPaper.h"
#include "roles/CommandStates.h"
#include "roles/Messages.h"

PageDownload::PageDownload(UserFiles userFiles, WebBrowser &browser, Keystrokes &keystrokes, Clock &clock, Roles roles)
    : userFiles_(std::move(userFiles))
    , browser_(browser)
    , keystrokes_(keystrokes)
    , clock_(clock)
    , roles_(roles)
{
}

void PageDownload::download(Variant variant)
{
    // The dialog is filled with the folder as typed text, which cannot carry name bytes that are no valid
    // UTF-8: the page would land in a folder the user never had. Stop with a word on the cause instead.
    const std::filesystem::path store = userFiles_.offlineStore();
    if (!displaysExactly(store)) {
        roles_.messages.inform(nullptr,
            QStringLiteral("Die Seite kann nicht im Ordner der Offline-Seiten gespeichert werden: sein Name ist "
                           "kein gültiges UTF-8.\n\r%1\n\rBitte den Ordner (oder den Programmordner) umbenennen.")
                .arg(displayText(store)));
        return;
    }
    const QString folderName = pageFolderName(roles_.paper.pathText());
    userFiles_.makeFolder();
    const std::filesystem::path pageFolder = preparePageFolder(store, folderName);

    std::error_code error;
    const bool manual = std::filesystem::exists(userFiles_.manualSaveMarker(), error);
    // The keys wait in the queue until the dialog that ExecWB opens in the page folder has the focus.
    keystrokes_.SendKeys(pageDownloadKeys(pageFolder, clock_.today(), manual), false);
    browser_.setSaveAsFolder(pageFolder);
    browser_.ExecWB(WebBrowser::OLECMDID_SAVEAS, WebBrowser::OLECMDEXECOPT_PROMPTUSER);

    roles_.focus.focusBrowser();
    if (variant == Variant::ToolButton)
        enableOfflineCommands(roles_.commands);
}
