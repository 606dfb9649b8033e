// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps right clicks away from the web page: the page never sees them and opens no context menu.
// Installed application-wide; it looks only at events of the browser's widgets.

#include <QObject>
#include <QPointer>

class QWidget;

class BrowserRightClickHook : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application until destroyed.
    explicit BrowserRightClickHook(QWidget *browserView, QObject *parent = nullptr);
    ~BrowserRightClickHook() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isInBrowser(QObject *watched) const;

    QPointer<QWidget> browserView_;
};
