// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result window of the offline search: one line per file found; a click shows the file's full path as
// the list's hint, a double click or Enter opens it.

#include <QWidget>

#include <functional>

class HandlerGuard;
class QListWidget;

// What the result list needs of the search that filled it.
class ResultListHost {
public:
    virtual ~ResultListHost() = default;
    // The full path of the file of line index, or an empty text.
    virtual QString resultPath(int index) const = 0;
    virtual void openResult(int index) = 0;
};

class TForm8 : public QWidget {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    // The handlers run inside the guard.
    void setHost(ResultListHost *host, HandlerGuard *guard)
    {
        host_ = host;
        guard_ = guard;
    }
    // Shows the window at the centre of the given one.
    void showCentredOn(const QWidget *mainWindow);

    void ListBox4Click();
    void ListBox4DblClick();
    void ListBox4KeyPress(QChar key);

    QListWidget *ListBox4 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void run(void (TForm8::*handler)());
    int firstSelectedLine() const;

    ResultListHost *host_ = nullptr;
    HandlerGuard *guard_ = nullptr;
};
