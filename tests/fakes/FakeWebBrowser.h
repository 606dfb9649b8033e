// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A browser that loads nothing: it records the calls it gets, and the test plays the events.

#include "FakeHiddenPage.h"
#include "platform/WebBrowser.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class FakeWebBrowser;

// The fake browser's document: records the commands it is given in the browser's call list.
class FakeDocument : public BrowserDocument {
public:
    explicit FakeDocument(FakeWebBrowser &browser)
        : browser_(browser)
    {
    }
    void Exec(const QUuid &group, unsigned commandId, unsigned option) override;

private:
    FakeWebBrowser &browser_;
};

class FakeWebBrowser : public WebBrowser {
public:
    explicit FakeWebBrowser(QWidget *parent);

    QWidget *view() const override { return view_; }
    void setEvents(WebBrowserEvents *events) override { events_ = events; }
    void endPageDialogs(const std::function<void()> &then) override;

    void Navigate(const QString &urlOrPath) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh2(int level) override;
    void Stop() override;
    bool Offline() const override { return offline_; }
    void setOffline(bool offline) override { offline_ = offline; }
    bool RegisterAsBrowser() const override { return registerAsBrowser_; }
    void setRegisterAsBrowser(bool registered) override { registerAsBrowser_ = registered; }
    int ReadyState() const override { return readyState_; }
    bool isReloading() const override { return reloading_; }
    LoadResult loadResult() const override { return loadResult_; }
    // How the loads played from now on end.
    void setLoadResult(const LoadResult &result) { loadResult_ = result; }
    double zoomFactor() const override { return zoom_; }
    void setZoomFactor(double zoom) override { zoom_ = zoom; }
    QStringList documentLinks() override;
    BrowserDocument *Document() override;
    // Records "ExecWB <command> <option>"; a Save-As then records its folder in saveAsFolders, runs
    // duringSaveAs as if the dialog were open and acts as saveAsOutcome says.
    void ExecWB(int command, int option) override;
    void setSaveAsFolder(const std::filesystem::path &folder) override { saveAsFolder_ = folder; }
    // Keeps the answer for the test to give: answerLinkReads().
    void readDocumentLinks(LinksAnswer done) override;
    std::unique_ptr<HiddenPage> createHiddenPage() override { return hiddenPages.create(); }
    FakeHiddenPages hiddenPages;

    // Plays a whole load of a page: before-navigate, navigate-complete, document-complete at ready state 4.
    void playLoad(const QString &url);
    void playBeforeNavigate(const QString &url);
    void playNavigateComplete(const QString &url);
    // Plays a document-complete event at the given ready state.
    void playDocumentComplete(const QString &url, int readyState = ReadyStateComplete);
    // Plays a link of the page to an address the browser does not load (mailto: ...).
    void playForeignAddress(const QString &url);
    // Plays the end of a print job: failure says why the page was not printed.
    void playPrintFinished(const std::optional<QString> &failure);
    // Plays the mouse wheel turned with Ctrl held over the page.
    void playZoomWheel(int steps);
    // Plays a question of the page as the real browser asks it: the answer joins pageDialogAnswers when it
    // comes. Only one question waits at a time: another one meanwhile gets the unheard answer. Any command of the
    // browser first closes a waiting dialog, which the page then takes as cancelled.
    void playPageDialog(const PageDialogRequest &request);
    void playDocumentCreated();
    bool pageDialogWaits() const { return pageDialogWaits_; }
    QList<PageDialogAnswer> pageDialogAnswers;

    // Answers the waiting link reads in the order they came, with links, or with nothing without a document.
    void answerLinkReads();
    int waitingLinkReads() const { return int(linkReads_.size()); }
    // Takes the oldest waiting read away, to be answered after the browser is gone.
    LinksAnswer takeLinkRead();

    // Every call as text ("Navigate http://a", "GoBack", "Refresh2 1", "Stop", "ExecWB 6 2",
    // "Exec {ed016940-...} 1 0"), in order. Refresh2 makes the loads played next a reload until one
    // completes; Stop before a played commit leaves the last document complete, as the real browser does.
    QStringList calls;
    bool canGoBack = true;
    bool canGoForward = true;
    bool hasDocument = true;
    QStringList links;
    // Reading Document, the document's Exec and ExecWB throw BrowserError (after recording the call).
    bool documentFails = false;
    bool execFails = false;
    bool execWBFails = false;
    // Save writes savedFileName into the Save-As folder; Cancel writes nothing; Fail throws BrowserError.
    enum class SaveAsOutcome { Save, Cancel, Fail };
    SaveAsOutcome saveAsOutcome = SaveAsOutcome::Save;
    QString savedFileName = QStringLiteral("Seite.htm");
    std::function<void()> duringSaveAs;
    // The folder each Save-As dialog opened in, in order.
    std::vector<std::filesystem::path> saveAsFolders;

private:
    void playSaveAs();
    void closePageDialog();

    QWidget *view_;
    WebBrowserEvents *events_ = nullptr;
    bool offline_ = false;
    bool registerAsBrowser_ = false;
    int readyState_ = ReadyStateUninitialized;
    LoadResult loadResult_;
    FakeDocument document_ { *this };
    std::vector<LinksAnswer> linkReads_;
    bool reloading_ = false;
    double zoom_ = 1;
    std::filesystem::path saveAsFolder_;
    std::unique_ptr<OpenPageDialog> pageDialog_;
    bool pageDialogWaits_ = false;
};
