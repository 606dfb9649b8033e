// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offline search as the user drives it: the tool button's three states, the find dialog, the search
// over the offline store with its progress in the status line, and the result window's lines.

#include "TForm8.h"

#include <QString>

class DialUp;
class Dialogs;
class OfflinePagesHost;
class WebBrowser;

class OfflineSearch : private ResultListHost {
public:
    OfflineSearch(OfflinePagesHost &host, WebBrowser &browser, DialUp &dialUp, Dialogs &dialogs);

    // The window holding ListBox4; the search needs one before it can show results.
    void setResultWindow(TForm8 *form);

    // SpeedButton17Click and SucheninDownloadseiten1Click: shows the results again, closes them, or opens
    // the find dialog.
    void toggle();
    // FindDialog1Find: searches every file below the offline store for the dialog's text.
    void find();

private:
    void setLook(bool raised, const QString &hint);
    void showResults(const QString &hint);
    void closeResults();
    void clearLists();
    void fillResultLines();

    // ResultListHost
    void guard(const std::function<void()> &body) override;
    QString resultPath(int index) const override;
    void openResult(int index) override;

    OfflinePagesHost &host_;
    WebBrowser &browser_;
    DialUp &dialUp_;
    Dialogs &dialogs_;
    // The tool button's hint as last set: it says which state the search is in.
    QString hint_;
    TForm8 *Form8_ = nullptr;
};
