// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The embedded web browser as the program uses it: commands in, progress events out.

#include "FileDownload.h"
#include "HiddenPage.h"
#include "LoadResult.h"
#include "Login.h"
#include "PageDialog.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QWidget;

// A browser call that could not be carried out (no page to go back to, no document to read ...).
class BrowserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document a browser shows, as far as its commands go.
class BrowserDocument {
public:
    // The browser's own command group and, within it, the command that opens its find dialog.
    static inline const QUuid BrowserCommandGroup { QStringLiteral("{ED016940-BD5B-11CF-BA4E-00C04FD70816}") };
    static constexpr unsigned FindCommand = 1;

    virtual ~BrowserDocument() = default;
    // Runs a command of a command group on the document. Throws BrowserError for a command it does not
    // know or cannot carry out.
    virtual void Exec(const QUuid &group, unsigned commandId, unsigned option) = 0;
};

// Receives the browser's progress. All calls arrive on the GUI thread, between other events.
class WebBrowserEvents {
public:
    virtual ~WebBrowserEvents() = default;
    // A navigation of the page (its main frame) is about to start. Navigations inside frames are the page's
    // own business and are not reported: a frame added or changed after the page completed leaves it complete.
    virtual void BeforeNavigate2(const QString &url) = 0;
    // The main frame has committed to the new address; its content is loading.
    virtual void NavigateComplete2(const QString &url) = 0;
    // A document has finished; ReadyState() tells whether the whole page is complete.
    virtual void DocumentComplete(const QString &url) = 0;
    // Content asked for a new window; it opens in this browser instead.
    virtual void NewWindow2(const QString &url) = 0;
    // A link of the page leads to an address the browser does not load itself (mailto: and other schemes).
    // Nothing was loaded and the page on screen stays as it was; the receiver decides whether to hand it on.
    virtual void ForeignAddress(const QString &) { }
    // A navigation of the page ended without showing anything new (a file to download instead, an empty
    // answer): the previous document, if any, stays on screen as it was, complete.
    virtual void NavigateAbandoned() { }
    // A link leads to a file the browser cannot show. The answer is the full path to save it at, or an empty
    // text to leave it. The download then reports its progress and its end.
    virtual QString FileDownloadRequested(const QString & /*suggestedName*/) { return {}; }
    virtual void FileDownloadProgress(const QString & /*path*/, qint64 /*received*/, qint64 /*total*/) { }
    // failure says why the file was not saved completely; nothing when it was.
    virtual void FileDownloadFinished(const QString & /*path*/, const std::optional<DownloadFailure> &) { }
    // A site or a proxy asks for a login while a page loads. The answer is sent once; nothing cancels the login,
    // and the engine then shows what the site sends to those who cannot log in. A refused login asks again.
    virtual std::optional<LoginCredentials> LoginRequired(const LoginRequest &) { return std::nullopt; }
    // The page asks the reader (a message, a question, a text, leaving it, printing it) and waits, while the rest
    // of the program goes on. reply gets the answer at most once, possibly before this returns; what comes back is
    // the dialog still open. Dropping it closes the dialog unanswered, and the page takes that as cancelled, as it
    // does when nothing comes back and no answer came. The browser closes an open dialog so before any command.
    // Unheard, every question gets PageDialogAnswer::unheard at once.
    virtual std::unique_ptr<OpenPageDialog> PageDialogRequested(const PageDialogRequest &request, PageDialogReply reply)
    {
        reply(PageDialogAnswer::unheard(request.kind));
        return nullptr;
    }
    // The page has made a new document (a reload too, not a move inside the document): whatever it asked before
    // was the old document's.
    virtual void DocumentCreated() { }
    // A print job that ExecWB started has ended: failure says why the page was not printed, nothing when the
    // printer took it.
    virtual void PrintFinished(const std::optional<QString> &) { }
    // The page asked to be printed and the reader agreed.
    virtual void PrintRequested() { }
    // The reader turned the mouse wheel over the page with Ctrl held: so many notches away from the reader
    // (larger), or towards the reader when negative. The page itself does not see that turn.
    virtual void ZoomWheel(int /*steps*/) { }
};

class WebBrowser {
public:
    enum ReadyStates {
        ReadyStateUninitialized = 0,
        ReadyStateLoading = 1,
        ReadyStateInteractive = 3,
        ReadyStateComplete = 4
    };

    // Commands of ExecWB and how they may ask the user.
    enum Commands { OLECMDID_SAVEAS = 4, OLECMDID_PRINT = 6 };
    enum ExecOptions { OLECMDEXECOPT_DEFAULT = 0, OLECMDEXECOPT_PROMPTUSER = 1, OLECMDEXECOPT_DONTPROMPTUSER = 2 };

    virtual ~WebBrowser() = default;

    // The widget that shows the page; owned by the browser's parent.
    virtual QWidget *view() const = 0;
    virtual void setEvents(WebBrowserEvents *events) = 0;
    // The program ends: an open page dialog closes as cancelled and every later one is answered at once. then
    // runs once the page has that answer: at once when no dialog was open, else from the event loop.
    virtual void endPageDialogs(const std::function<void()> &then) { then(); }

    // Starts loading a web address or a local file path and returns at once.
    virtual void Navigate(const QString &urlOrPath) = 0;
    // Throw BrowserError when there is no page in that direction.
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // Level 1 reloads from the cache where the page has not expired.
    virtual void Refresh2(int level) = 0;
    // Ends the current load. When it had not yet shown its new document, the previous one stays and
    // ReadyState() reads complete again at once; otherwise the partly loaded document completes.
    virtual void Stop() = 0;

    // While offline no network request leaves the browser; local files still load.
    virtual bool Offline() const = 0;
    virtual void setOffline(bool offline) = 0;
    virtual bool RegisterAsBrowser() const = 0;
    virtual void setRegisterAsBrowser(bool registered) = 0;
    virtual int ReadyState() const = 0;
    // The load now reporting reloads the document on screen (a reload adds no page to the history).
    virtual bool isReloading() const { return false; }
    // How the page's last load ended; read when a document completes.
    virtual LoadResult loadResult() const { return {}; }
    // The page's zoom: 1 shows it at its own size. A zoom set stays for the pages that follow until it is set
    // again.
    virtual double zoomFactor() const { return 1; }
    virtual void setZoomFactor(double /*zoom*/) { }

    // Target addresses of the document's links, in document order. Throws BrowserError without a document.
    virtual QStringList documentLinks() = 0;

    // The document shown, owned by the browser; null while there is none.
    virtual BrowserDocument *Document() = 0;
    // Runs a browser command. OLECMDID_PRINT with OLECMDEXECOPT_DONTPROMPTUSER starts printing the page
    // without a dialog and reports the job's end with PrintFinished. OLECMDID_SAVEAS with PROMPTUSER shows a
    // modal Save-As dialog proposing the page's title as file name in the Save-As folder; on confirmation
    // the page is saved complete (the HTML file and a folder of its parts); it returns when the dialog has
    // closed and the page is on disk, or at once when the user cancelled. Throws BrowserError when the command
    // is refused or cannot start (no printer, no page, for instance) or when the save fails.
    virtual void ExecWB(int command, int option) = 0;
    // The folder the Save-As dialog of ExecWB opens in from now on; the user's home folder until one is set.
    virtual void setSaveAsFolder(const std::filesystem::path &folder) = 0;
    // The same targets without waiting: done gets them later, or nothing when there is no document or it does
    // not answer. done is called at most once, never from inside this call, and not after the browser is gone.
    using LinksAnswer = std::function<void(std::optional<QStringList> links)>;
    virtual void readDocumentLinks(LinksAnswer done) = 0;
    // A page of this browser's profile (its cookies and consent) that is never shown, for saving pages unseen;
    // the browser's offline switch does not apply to it. Null where the browser offers none.
    virtual std::unique_ptr<HiddenPage> createHiddenPage() { return nullptr; }
};
