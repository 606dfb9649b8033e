// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waits until the page shown can be searched: any page at once, a PDF once the engine's viewer has read the
// file. A search that runs while the viewer reads the file counts a word twice, or counts it without marking
// it, and keeps that count for all its further matches.

#include <QObject>
#include <QTimer>

#include <functional>

class QWebEnginePage;

class PdfReadWait : public QObject {
    Q_OBJECT
public:
    PdfReadWait(QWebEnginePage *page, QObject *parent);

    // Calls readable once the page can be searched, never from inside this call, in place of a call still
    // waiting; reading comes meanwhile, while a PDF is being read. A viewer that does not tell within the time
    // limit is taken as done.
    void whenReadable(std::function<void()> readable, std::function<void()> reading);
    // Drops the call still waiting.
    void cancel();

private:
    void ask();
    void answered(const QString &state);
    void release();

    QWebEnginePage *page_;
    QTimer nextQuestion_;
    QTimer limit_;
    std::function<void()> onReadable_;
    std::function<void()> onReading_;
    // The document shown can be searched: it is no PDF, or its viewer has read it. A new document is asked
    // about again.
    bool readable_ = false;
    // Only the answer to the latest question counts.
    int question_ = 0;
};
