// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved copy opened as offline reading opens a page: the browser offline, the connection hung up and its flag
// cleared, then the copy's file by the address of its exact bytes, and the focus in the browser.

#include <filesystem>

class BrowserFocus;
class Session;
class WebBrowser;

void openSavedCopy(const std::filesystem::path &page, Session &session, WebBrowser &browser, BrowserFocus &focus);
