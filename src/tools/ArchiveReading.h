// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the archive: the store's papers with their copies, matched to the full catalogue, and a copy opened
// the way offline reading opens a file: the browser offline, the connection hung up and its flag cleared,
// then the copy's file shown from disk and the focus in the browser.

#include "tools/ArchiveListing.h"

#include <filesystem>
#include <string>
#include <vector>

class BrowserFocus;
class ChosenPaper;
class LineList;
class Session;
class WebBrowser;

class ArchiveReading {
public:
    // The main window's parts the archive uses.
    struct Roles {
        Session &session;
        BrowserFocus &focus;
        ChosenPaper &paper;
    };

    // ListBox1 holds the catalogue shown; ListBox2 is filled only while a personal selection is active. The
    // folders are matched against the full catalogue, so that a paper saved before it left the selection keeps
    // its place and its path.
    ArchiveReading(Roles roles, const LineList &ListBox1, const LineList &ListBox2, WebBrowser &browser);

    // Lists the store again; a store that is missing or vanished gives no papers.
    const ArchiveListing &refresh();
    const ArchiveListing &listing() const { return listing_; }
    // Whether the store's folder was there at the last refresh.
    bool storeExists() const { return storeExists_; }
    std::filesystem::path store() const;

    // Opens the copy and shows the paper's path in the main window's panel, as the tree would; the browser
    // is asked for the copy's file only, never for the web. False, with nothing done, when the copy's file is
    // gone.
    bool open(const ArchivePaper &paper, const ArchiveCopy &copy);

private:
    Roles roles_;
    const LineList &ListBox1_;
    const LineList &ListBox2_;
    WebBrowser &browser_;
    ArchiveListing listing_;
    bool storeExists_ = false;
};
