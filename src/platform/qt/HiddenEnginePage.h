// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page of the program's browser profile loaded in a view that is never shown on screen: with no view the
// engine counts a page as hidden and it never fires its observers or scroll events, while a view kept off
// screen lays the page out and lets its own loaders run. It asks the user nothing.

#include "platform/HiddenPage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class PageCompletion;
class QWebEngineDownloadRequest;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

class HiddenEnginePage : public QObject, public HiddenPage {
    Q_OBJECT
public:
    // The page's view goes into the shelf, an off-screen window that pages loaded at the same time share.
    HiddenEnginePage(QWebEngineProfile *profile, std::shared_ptr<QWidget> shelf);
    ~HiddenEnginePage() override;

    // A new shelf, shown and never on screen. Each window of its own cost the program a drawing surface of
    // its own, about 6 MB a page.
    static std::shared_ptr<QWidget> makeShelf();

    void save(const QString &address, const std::filesystem::path &folder, const Limits &limits, NameForTitle nameFor,
        Done done) override;
    void cancel() override;

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void checkAnswer();
    void complete();
    void write();
    void onDownloadRequested(QWebEngineDownloadRequest *request);
    void end(Outcome outcome);

    QWebEngineProfile *profile_;
    std::shared_ptr<QWidget> shelf_;
    std::unique_ptr<QWebEngineView> view_;
    QWebEnginePage *page_ = nullptr;
    PageCompletion *completion_ = nullptr;
    QPointer<QWebEngineDownloadRequest> download_;
    std::filesystem::path folder_;
    std::filesystem::path file_;
    NameForTitle nameFor_;
    Done done_;
    bool answered_ = false;
    bool asking_ = false;
    QTimer answerLimit_;
    QTimer completeLimit_;
    QTimer answerPoll_;
    int settleCapMs_ = 0;
    QElapsedTimer started_;
};
