// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings in what a page defers until it is seen, before the page is saved: pictures with loading="lazy",
// pictures and <source> elements whose address waits in data-src, data-srcset, data-original or
// data-lazy-src, and backgrounds waiting in data-bg, data-background or data-background-image.
//
// A page the user sees is completed by script only, so its view does not move: the waiting addresses are
// filled in and lazy pictures made eager. A page the user does not see first gets a pass through its whole
// height, which fires its own observers and scroll events, so that its own loaders do the work; what still
// waits is filled in after that. Either way the page then has until the network is quiet, within the cap.
// The filled-in attributes are removed, and pictures chosen from a source set keep the one they show, so
// that the copy refers only to the pictures that were saved.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWebEnginePage;

class PageCompletion : public QObject {
    Q_OBJECT
public:
    enum class Mode { InPlace, PassThrough };
    static constexpr int defaultCapMs = 10000;

    PageCompletion(QWebEnginePage *page, Mode mode, int capMs = defaultCapMs, QObject *parent = nullptr);

    // Starts the work; finished follows once, never from inside this call.
    void start();
    // Completes the page and returns when done, handling no input of the user meanwhile.
    static void completeAndWait(QWebEnginePage *page, Mode mode, int capMs = defaultCapMs);

signals:
    // The page is as complete as it gets within the cap.
    void finished();

private:
    enum class Step { Pass, Quiet, Done };
    void poll();
    void checkPass();
    void checkQuiet();
    void fillIn();
    void finish();
    void announce();

    QWebEnginePage *page_;
    Mode mode_;
    Step step_ = Step::Pass;
    bool filled_ = false;
    int lastResourceCount_ = -1;
    int quietPolls_ = 0;
    bool asking_ = false;
    bool announced_ = false;
    QTimer poll_;
    QTimer cap_;
    QElapsedTimer started_;
};
