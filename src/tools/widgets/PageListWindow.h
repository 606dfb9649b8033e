// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common frame of the two floating lists: a window that stays above the others, has no title-bar
// buttons and is filled by one sorted list control; the list is hidden while the window is closed.

#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;

class PageListWindow : public QWidget {
    Q_OBJECT
public:
    // The list's given name and tool tip; the window's caption and outer size.
    PageListWindow(const QString &listName, const QString &listHint, const QString &caption, QSize outerSize,
        QWidget *parent = nullptr);

    QListWidget *list() const { return list_; }
    // Open means: the list is visible in its window.
    bool listShown() const;
    void setEntries(const QStringList &entries);
    void clearEntries();
    // Makes the list visible and shows the window as the active one.
    void showList();
    // Hides the list and the window; the entries stay.
    void hideList();

    // The first selected entry from the top; empty when none is selected.
    QString firstSelectedEntry() const;

    // Runs when an entry is to be opened (double click, Enter), with the first selected entry.
    std::function<void(const QString &entry)> onOpenEntry;

protected:
    // The list's double click and Enter key, under the list's given handler names in the subclasses.
    virtual void listDoubleClicked() = 0;
    virtual void listKeyPressed(QChar key) = 0;
    // Opens the first selected entry; nothing when none is selected.
    void openSelectedEntry();

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The command is the only way for the user to close the window; the window manager's close is refused.
    void closeEvent(QCloseEvent *event) override;

private:
    QListWidget *list_;
};
