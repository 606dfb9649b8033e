// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page's dialog as a panel over the browser view: it holds the page, not the program. Its own keys
// (Enter answers, Escape cancels) go to it before the main window's shortcuts.

#include "platform/PageDialog.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class QCheckBox;
class QLineEdit;

class PageDialogPanel : public QFrame {
    Q_OBJECT
public:
    // Shows the panel over the view; the handle closes it when it goes.
    static std::unique_ptr<OpenPageDialog> open(
        QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PageDialogPanel(QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply);
    void build(const PageDialogRequest &request);
    void place();
    void answer(bool accepted);

    QPointer<QWidget> view_;
    PageDialogReply reply_;
    QLineEdit *text_ = nullptr;
    QCheckBox *silence_ = nullptr;
};
