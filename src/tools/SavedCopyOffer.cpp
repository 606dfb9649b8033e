// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedCopyOffer.h"

#include "catalogue/SavedMark.h"
#include "platform/Dialogs.h"
#include "roles/BrowserFocus.h"
#include "roles/Session.h"
#include "tools/ArchiveListing.h"
#include "tools/SavedCopyOpening.h"
#include "tools/SavedDays.h"

#include <optional>
#include <vector>

// Passes through a chain of early returns: paperFolderOf finds the folder, copiesIn lists it, and
// only a list with entries leads to the question. The session, focus, browser and dialogs are held
// by reference and must outlive this object.
SavedCopyOffer::SavedCopyOffer(Roles roles, QWidget *window, WebBrowser &browser, Dialogs &dialogs)
    : roles_(roles)
    , window_(window)
    , browser_(browser)
    , dialogs_(dialogs)
{
}

void SavedCopyOffer::paperNotReached(const QString &pathText)
{
    const std::optional<std::filesystem::path> folder = paperFolderOf(roles_.session.offlineStore(), pathText);
    if (!folder)
        return;
    const std::vector<ArchiveCopy> copies = copiesIn(*folder);
    if (copies.empty())
        return;
    // Relies on copiesIn putting the newest copy first; the reference stays valid because copies
    // lives until the end of the method.
    const ArchiveCopy &newest = copies.front();
    const QString question
        = QStringLiteral("Keine Verbindung. Die gespeicherte Kopie vom %1 öffnen?").arg(copyDayText(dayOf(newest)));
    if (!dialogs_.askYesNo(window_, question))
        return;
    openSavedCopy(newest.page, roles_.session, browser_, roles_.focus);
}
