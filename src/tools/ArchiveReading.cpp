// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveReading.h"

#include "catalogue/LineList.h"
#include "roles/BrowserFocus.h"
#include "roles/ChosenPaper.h"
#include "roles/Session.h"
#include "tools/FrontPageList.h"
#include "tools/SavedCopyOpening.h"

#include <system_error>

// Holds the latest listing of the store and opens copies in the browser. Each refresh() replaces
// that listing, so references to its papers or copies must not be kept across one. The roles,
// lists and browser are borrowed and must outlive the object.
ArchiveReading::ArchiveReading(Roles roles, const LineList &ListBox1, const LineList &ListBox2, WebBrowser &browser)
    : roles_(roles)
    , ListBox1_(ListBox1)
    , ListBox2_(ListBox2)
    , browser_(browser)
{
}

std::filesystem::path ArchiveReading::store() const
{
    return roles_.session.offlineStore();
}

const ArchiveListing &ArchiveReading::refresh()
{
    const std::filesystem::path folder = store();
    std::error_code error;
    // With the error code, a failed check gives false instead of throwing, and the listing is then
    // empty, without a skipped line.
    storeExists_ = std::filesystem::is_directory(folder, error);
    listing_ = storeExists_ ? listArchive(folder, frontPagesOf(fullCatalogueOf(ListBox1_, ListBox2_).lines()))
                            : ArchiveListing {};
    return listing_;
}

bool ArchiveReading::open(const ArchivePaper &paper, const ArchiveCopy &copy)
{
    std::error_code error;
    // Checked before openSavedCopy, so a vanished file leaves the connection and the shown path as
    // they were.
    if (!std::filesystem::is_regular_file(copy.page, error))
        return false;
    openSavedCopy(copy.page, roles_.session, browser_, roles_.focus);
    roles_.paper.setPathText(paper.pathText);
    return true;
}
