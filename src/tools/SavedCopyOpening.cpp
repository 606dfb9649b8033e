// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedCopyOpening.h"

#include "platform/PathText.h"
#include "platform/WebBrowser.h"
#include "roles/BrowserFocus.h"
#include "roles/Session.h"

// Goes offline before navigating, so the browser gets the copy's address only after the session
// has changed state.
void openSavedCopy(const std::filesystem::path &page, Session &session, WebBrowser &browser, BrowserFocus &focus)
{
    session.goOffline();
    browser.Navigate(fileAddress(page));
    focus.focusBrowser();
}
