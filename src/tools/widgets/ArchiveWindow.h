// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Lesarium - Archiv": on the left the papers that have copies, in the catalogue's order, each
// with its number of copies and the date of the newest; on the right the chosen paper's copies by day, newest
// first, and a month view that marks the days with copies. Enter or a double click opens a copy offline. The
// store's real size on disk and the copies' sizes are counted off the GUI thread and shown when known. Chosen
// copies, or the older copies of the chosen papers or of all, go to the desktop's trash after a question that
// names their count and size.

#include "tools/ArchiveDeleting.h"
#include "tools/ArchiveReading.h"
#include "tools/BackgroundWork.h"

#include <QWidget>

#include <cstdint>
#include <optional>

class ArchiveCleanup;
class BrowserFocus;
class ChosenPaper;
class Clock;
class Dialogs;
class HandlerGuard;
class LineList;
class Messages;
class QCalendarWidget;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Session;
class Trash;
class UserSettings;
class WebBrowser;
struct StoreSpace;

class ArchiveWindow : public QWidget {
    Q_OBJECT
public:
    // The main window's parts the archive uses; the guard runs each of this window's handlers.
    struct Roles {
        Session &session;
        BrowserFocus &focus;
        ChosenPaper &paper;
        Messages &messages;
        HandlerGuard &guard;
    };
    // What the archive uses of the platform.
    struct Services {
        WebBrowser &browser;
        Dialogs &dialogs;
        Trash &trash;
        UserSettings &settings;
        Clock &clock;
    };

    // ListBox1 holds the catalogue shown, ListBox2 the full one while a personal selection is active. The window
    // takes the main window's font and opens first over its middle.
    ArchiveWindow(
        Roles roles, const LineList &ListBox1, const LineList &ListBox2, Services services, QWidget *mainWindow);
    ~ArchiveWindow() override;

    // The command: lists the store again and brings the window to the front.
    void open();
    // Lists the store again, keeping the chosen paper and copy where they are still there.
    void refresh();
    // Waits for the sizes and the older copies being counted and shows them (or asks about them); for tests,
    // which wait for a state, not for time.
    void finishCounting();

    // The handlers.
    void PaperListChange();
    void CopyListChange();
    void CalendarClick(const QDate &day);
    // Opens the chosen copy; a paper chosen anew has its newest chosen.
    void openChosenCopy();
    void CalendarActivate(const QDate &day);
    // "Löschen" and the Delete key: the chosen copies.
    void deleteChosenCopies();
    // "Ältere Kopien löschen...": counted off the GUI thread, then asked.
    void deleteOlderCopies();

    QLabel *StoreLine = nullptr;
    QTreeWidget *PaperList = nullptr;
    QLabel *CopyPaper = nullptr;
    QTreeWidget *CopyList = nullptr;
    QCalendarWidget *Calendar = nullptr;
    QLabel *SkippedLine = nullptr;
    QLabel *OutcomeLine = nullptr;
    QPushButton *OpenButton = nullptr;
    QPushButton *DeleteButton = nullptr;
    ArchiveCleanup *Cleanup = nullptr;
    QPushButton *RefreshButton = nullptr;
    QPushButton *CloseButton = nullptr;

signals:
    // Copies went to the trash: the store holds fewer than before.
    void copiesDeleted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildWindow();
    QWidget *buildLists();
    QWidget *buildCopies(QWidget *parent);
    QWidget *buildButtons();
    void connectHandlers();
    void run(const std::function<void()> &handler);

    const ArchivePaper *chosenPaper() const;
    const ArchiveCopy *chosenCopy() const;
    std::vector<ArchiveCopy> chosenCopies() const;
    std::vector<ArchivePaper> chosenPapers() const;
    void fillPapers(const QString &keepFolder);
    void fillCopies();
    void markDays();
    void showStoreLine();
    void showSkipped();
    void addSkipped(const QStringList &lines);
    void countStoreSpace();
    void countCopySizes();
    void showStoreSpace(const StoreSpace &space);
    void showCopySizes(const QString &folder, const std::vector<std::uintmax_t> &sizes, const QStringList &skipped);
    void openCopy(const ArchivePaper &paper, const ArchiveCopy &copy);
    void confirmOlder(const DeletionPlan &plan, int keptDays, const QDate &today, std::optional<std::size_t> papers);
    void deleted(const DeletionOutcome &outcome);
    void showOutcome(const QString &text);

    ArchiveReading reading_;
    ArchiveDeleting deleting_;
    Roles roles_;
    Clock &clock_;
    UserSettings &settings_;
    QWidget *mainWindow_;
    bool placed_ = false;
    QStringList skipped_;
    std::optional<std::uintmax_t> bytesOnDisk_;
    bool spaceComplete_ = true;
    // Last, so that the counting stops before anything it reports to goes.
    BackgroundWork storeSpace_;
    BackgroundWork copySizes_;
    BackgroundWork planning_;
};
