// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveWindow.h"

#include "ArchiveCleanup.h"
#include "platform/Clock.h"
#include "platform/PathText.h"
#include "roles/HandlerGuard.h"
#include "roles/Messages.h"
#include "tools/ArchiveDays.h"
#include "tools/ArchiveSizes.h"
#include "tools/ArchiveTexts.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextCharFormat>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace ArchiveTexts;

namespace {

// Shows the saved copies as a list of papers, the chosen paper's copies and a month view, and
// opens or deletes them. Rows refer to the listing held by reading_ by position, so refresh, which
// reads the store anew, rebuilds them through fillPapers and fillCopies. Disk space, copy sizes
// and the plan for older copies are worked out in the background from copied data and delivered to
// the window later. Both ways of deleting make a plan, have it confirmed by deleting_ and end in
// deleted, which refreshes the lists before it shows the outcome.
constexpr QSize WindowSize(1120, 640);
// The paper list takes this much of the width at first, the copies and the month view the rest.
constexpr int PaperListWidth = 480;
// A copy's row holds its position among the paper's copies.
constexpr int CopyIndexRole = Qt::UserRole;
// A paper's row holds its folder, by which it is found again after the store was listed anew.
constexpr int FolderRole = Qt::UserRole;

// Stands in the size column until showCopySizes puts the number there.
const QString Unknown = QStringLiteral("…");
// A day with copies: bold on a pale ground, apart from the chosen day's dark one.
const QColor MarkedDay(255, 236, 160);

QTreeWidget *makeList(QWidget *parent, const char *name, const QString &accessibleName, const QStringList &columns)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessibleName);
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    // Several rows can be selected while one is current. Opening goes by the current row, deleting
    // by the selected ones.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->header()->setAccessibleName(QStringLiteral("Spalten: ") + columns.join(QStringLiteral(", ")));
    // A stretched last section would ignore ResizeToContents.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The month view's own controls that show no text, which Qt leaves without a name a screen reader could speak.
void nameCalendarControls(QCalendarWidget *calendar)
{
    const struct {
        const char *name;
        const char *spoken;
    } controls[] = {
        { "qt_calendar_prevmonth", "Voriger Monat" },
        { "qt_calendar_nextmonth", "Nächster Monat" },
        { "qt_calendar_yearedit", "Jahr" },
        { "qt_calendar_calendarview", "Tage des Monats" },
    };
    for (const auto &control : controls) {
        auto *widget = calendar->findChild<QWidget *>(QString::fromLatin1(control.name));
        // The names are those Qt gives its own inner widgets. One that is not found is passed over
        // and merely stays unnamed.
        if (!widget)
            continue;
        widget->setAccessibleName(QString::fromUtf8(control.spoken));
        // The year's text field, shown while the year is typed.
        if (auto *field = widget->findChild<QLineEdit *>())
            field->setAccessibleName(widget->accessibleName());
    }
}

// The text by which a paper is recognised across listings: refresh and the late copy sizes compare
// it, since pointers and row numbers do not outlast a new listing.
QString folderText(const ArchivePaper &paper)
{
    return displayText(paper.folder);
}

} // namespace

ArchiveWindow::ArchiveWindow(
    Roles roles, const LineList &ListBox1, const LineList &ListBox2, Services services, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Window)
    , reading_({ roles.session, roles.focus, roles.paper }, ListBox1, ListBox2, services.browser)
    , deleting_(services.dialogs, roles.messages, services.trash, this)
    , roles_(roles)
    , clock_(services.clock)
    , settings_(services.settings)
    , mainWindow_(mainWindow)
{
    // The widgets must exist before connectHandlers connects them and installs the event filters.
    buildWindow();
    connectHandlers();
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::buildWindow()
{
    setObjectName(QStringLiteral("ArchiveWindow"));
    setWindowTitle(QStringLiteral("Lesarium - Archiv"));
    setAccessibleName(windowTitle());
    // An open archive must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window has no parent widget to inherit a font from, so it takes the main window's here.
    if (mainWindow_)
        setFont(mainWindow_->font());
    resize(WindowSize);

    StoreLine = new QLabel(this);
    StoreLine->setObjectName(QStringLiteral("StoreLine"));
    // Plain text keeps a path or title containing < or & from being read as markup.
    StoreLine->setTextFormat(Qt::PlainText);
    StoreLine->setWordWrap(true);
    SkippedLine = new QLabel(this);
    SkippedLine->setObjectName(QStringLiteral("SkippedLine"));
    SkippedLine->setTextFormat(Qt::PlainText);
    SkippedLine->setWordWrap(true);
    SkippedLine->hide();
    OutcomeLine = new QLabel(this);
    OutcomeLine->setObjectName(QStringLiteral("OutcomeLine"));
    OutcomeLine->setTextFormat(Qt::PlainText);
    OutcomeLine->hide();

    // Made in the order Tab goes through them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StoreLine);
    layout->addWidget(buildLists(), 1);
    Cleanup = new ArchiveCleanup(settings_, this);
    layout->addWidget(SkippedLine);
    layout->addWidget(OutcomeLine);
    layout->addWidget(Cleanup);
    layout->addWidget(buildButtons());
}

QWidget *ArchiveWindow::buildLists()
{
    auto *splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    auto *left = new QWidget(splitter);
    PaperList = makeList(left, "PaperList", QStringLiteral("Zeitungen mit Kopien"),
        { QStringLiteral("Zeitung"), QStringLiteral("Kopien"), QStringLiteral("Neueste") });
    // The paper's title takes the spare width; the count and the date stay as wide as their
    // contents.
    PaperList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QLabel(QStringLiteral("&Zeitungen mit Kopien"), left);
    heading->setBuddy(PaperList);
    leftLayout->addWidget(heading);
    leftLayout->addWidget(PaperList);

    splitter->addWidget(left);
    splitter->addWidget(buildCopies(splitter));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // Starts with 480 for the papers and 1120 - 480 = 640 for the copies and the month view.
    splitter->setSizes({ PaperListWidth, WindowSize.width() - PaperListWidth });
    return splitter;
}

QWidget *ArchiveWindow::buildCopies(QWidget *parent)
{
    auto *right = new QWidget(parent);
    CopyList = makeList(right, "CopyList", QStringLiteral("Kopien der gewählten Zeitung"),
        { QStringLiteral("Datum"), QStringLiteral("Gespeichert"), QStringLiteral("Größe"), QStringLiteral("Art") });
    CopyList->setToolTip(QStringLiteral("Eingabetaste oder Doppelklick öffnet die Kopie offline, Entf löscht sie"));
    auto *heading = new QLabel(QStringLiteral("&Kopien:"), right);
    heading->setBuddy(CopyList);
    CopyPaper = new QLabel(right);
    CopyPaper->setObjectName(QStringLiteral("CopyPaper"));
    CopyPaper->setTextFormat(Qt::PlainText);

    Calendar = new QCalendarWidget(right);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setAccessibleName(QStringLiteral("Monatsansicht der Kopien"));
    Calendar->setToolTip(QStringLiteral("Tage mit Kopien sind fett; ein Klick wählt die Kopie des Tages, ein "
                                        "Doppelklick öffnet sie"));
    Calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    Calendar->setFirstDayOfWeek(Qt::Monday);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    nameCalendarControls(Calendar);
    OpenButton = makeButton(right, "OpenButton", QStringLiteral("&Öffnen"));
    DeleteButton = makeButton(right, "DeleteButton", QStringLiteral("&Löschen"));

    auto *side = new QVBoxLayout;
    side->addWidget(Calendar);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OpenButton);
    buttons->addWidget(DeleteButton);
    buttons->addStretch(1);
    side->addLayout(buttons);
    side->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(heading);
    top->addWidget(CopyPaper, 1);
    auto *copies = new QVBoxLayout;
    copies->addLayout(top);
    copies->addWidget(CopyList, 1);
    auto *layout = new QHBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(copies, 1);
    layout->addLayout(side);
    return right;
}

QWidget *ArchiveWindow::buildButtons()
{
    auto *row = new QWidget(this);
    RefreshButton = makeButton(row, "RefreshButton", QStringLiteral("&Aktualisieren"));
    CloseButton = makeButton(row, "CloseButton", QStringLiteral("&Schließen"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(RefreshButton);
    layout->addWidget(CloseButton);
    return row;
}

void ArchiveWindow::connectHandlers()
{
    connect(PaperList, &QTreeWidget::currentItemChanged, this, [this] { run([this] { PaperListChange(); }); });
    connect(CopyList, &QTreeWidget::currentItemChanged, this, [this] { run([this] { CopyListChange(); }); });
    connect(Calendar, &QCalendarWidget::clicked, this,
        [this](const QDate &day) { run([this, day] { CalendarClick(day); }); });
    connect(Calendar, &QCalendarWidget::activated, this,
        [this](const QDate &day) { run([this, day] { CalendarActivate(day); }); });
    connect(OpenButton, &QPushButton::clicked, this, [this] { run([this] { openChosenCopy(); }); });
    connect(RefreshButton, &QPushButton::clicked, this, [this] { run([this] { refresh(); }); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { run([this] { deleteChosenCopies(); }); });
    connect(Cleanup, &ArchiveCleanup::deleteOlderRequested, this, [this] { run([this] { deleteOlderCopies(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Key presses reach the list itself, mouse events its viewport, so eventFilter has to watch
    // both.
    for (QTreeWidget *list : { PaperList, CopyList }) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
}

// Starts a handler under the shared guard, whether a signal, a key or a finished deletion plan set
// it off.
void ArchiveWindow::run(const std::function<void()> &handler)
{
    roles_.guard.guard(handler);
}

// A double click on a row, or Enter in either list, opens the copy.
bool ArchiveWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool list = watched == PaperList || watched == CopyList;
    const bool viewport = watched == PaperList->viewport() || watched == CopyList->viewport();
    // The first press of the double click has already made its row current, so openChosenCopy can
    // go by the current rows. In the paper list, a paper just chosen has its first copy current.
    if (viewport && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        run([this] { openChosenCopy(); });
        return true;
    }
    if (list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            run([this] { openChosenCopy(); });
            return true;
        }
        // Delete works in the copy list only; in the paper list the key goes on to the base class.
        if (watched == CopyList && key->key() == Qt::Key_Delete) {
            run([this] { deleteChosenCopies(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ArchiveWindow::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget does not close on Escape as a QDialog does.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing only hides the window, so each opening clears the last outcome and reads both the rule
// and the store again.
void ArchiveWindow::open()
{
    showOutcome({});
    Cleanup->showKeepRule();
    refresh();
    // Centred on the main window the first time only; later openings leave the window where the
    // user put it. With the centre at (800, 500) and a size of 1120 by 640, the corner goes to
    // (240, 180).
    if (!placed_ && mainWindow_) {
        move(mainWindow_->frameGeometry().center() - QPoint(width() / 2, height() / 2));
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    PaperList->setFocus();
}

void ArchiveWindow::refresh()
{
    // The pointer leads into the listing that reading_.refresh() replaces, so the folder is copied
    // out as text beforehand.
    const ArchivePaper *before = chosenPaper();
    const QString keepFolder = before ? folderText(*before) : QString();
    // The running counts and plans belong to the old listing and are stopped before it goes.
    storeSpace_.stop();
    copySizes_.stop();
    planning_.stop();
    // confirmOlder normally enables this button again when a plan is ready. The planning has just
    // been stopped, so it is done here.
    Cleanup->DeleteOlderButton->setEnabled(true);
    reading_.refresh();
    skipped_ = reading_.listing().skipped;
    // Until showStoreSpace delivers a new figure, the store line is written without a known size.
    bytesOnDisk_.reset();
    spaceComplete_ = true;
    fillPapers(keepFolder);
    showStoreLine();
    showSkipped();
    // With no papers the line shows the text for an empty store, which has no place for a size.
    if (!reading_.listing().papers.empty())
        countStoreSpace();
}

// Row n of the list is paper n of the listing, an order fillPapers sets up and nothing may change
// by sorting. Returns null when no row is current. The pointer holds only until the next
// reading_.refresh().
const ArchivePaper *ArchiveWindow::chosenPaper() const
{
    const int row = PaperList->indexOfTopLevelItem(PaperList->currentItem());
    const std::vector<ArchivePaper> &papers = reading_.listing().papers;
    if (row < 0 || static_cast<std::size_t>(row) >= papers.size())
        return nullptr;
    return &papers[static_cast<std::size_t>(row)];
}

const ArchiveCopy *ArchiveWindow::chosenCopy() const
{
    const ArchivePaper *paper = chosenPaper();
    const QTreeWidgetItem *item = CopyList->currentItem();
    if (!paper || !item)
        return nullptr;
    // The index comes from the row's data and is checked against the copies before use.
    const auto index = item->data(0, CopyIndexRole).toULongLong();
    return index < paper->copies.size() ? &paper->copies[index] : nullptr;
}

void ArchiveWindow::fillPapers(const QString &keepFolder)
{
    // Clearing and refilling would raise currentItemChanged and run PaperListChange on a
    // half-built list. The signals are held back and fillCopies is called once at the end.
    const QSignalBlocker quiet(PaperList);
    PaperList->clear();
    QList<QTreeWidgetItem *> rows;
    QTreeWidgetItem *keep = nullptr;
    for (const ArchivePaper &paper : reading_.listing().papers) {
        const ArchiveCopy *newest = paper.newest();
        auto *row = new QTreeWidgetItem(
            { paper.pathText, QString::number(paper.copies.size()), newest ? dayText(newest->day) : QString() });
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setData(0, FolderRole, folderText(paper));
        row->setToolTip(0, paper.pathText + QLatin1Char('\n') + folderText(paper));
        // Finds the paper chosen before the refresh, wherever it now stands. If its folder is
        // gone, or none was chosen, the first row is taken; an empty list ends with no current
        // row.
        if (row->data(0, FolderRole).toString() == keepFolder)
            keep = row;
        rows << row;
    }
    PaperList->addTopLevelItems(rows);
    if (!keep && !rows.isEmpty())
        keep = rows.constFirst();
    PaperList->setCurrentItem(keep);
    fillCopies();
}

void ArchiveWindow::PaperListChange()
{
    fillCopies();
}

void ArchiveWindow::fillCopies()
{
    // Sizes still being counted belong to the paper shown until now.
    copySizes_.stop();
    const QSignalBlocker quiet(CopyList);
    CopyList->clear();
    const ArchivePaper *paper = chosenPaper();
    OpenButton->setEnabled(paper != nullptr);
    DeleteButton->setEnabled(paper != nullptr);
    CopyPaper->setText(paper ? paper->pathText : QString());
    // Comes before the early return so that the old paper's marks vanish even when no paper is
    // chosen.
    markDays();
    if (!paper)
        return;
    QList<QTreeWidgetItem *> rows;
    for (std::size_t i = 0; i < paper->copies.size(); ++i) {
        const ArchiveCopy &copy = paper->copies[i];
        auto *row = new QTreeWidgetItem({ dayText(copy.day), savedText(copy), Unknown, kindText(copy) });
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // chosenCopy and chosenCopies find the copy by this index.
        row->setData(0, CopyIndexRole, QVariant::fromValue<qulonglong>(i));
        row->setToolTip(0, displayText(copy.page));
        rows << row;
    }
    CopyList->addTopLevelItems(rows);
    CopyList->setCurrentItem(rows.isEmpty() ? nullptr : rows.constFirst());
    // Called by hand because the signal that would do it is blocked here.
    CopyListChange();
    // Last, because the sizes are written into the rows added above.
    countCopySizes();
}

void ArchiveWindow::markDays()
{
    // A null date makes Qt drop the formats of all days, so no marks of the paper before remain.
    Calendar->setDateTextFormat(QDate(), QTextCharFormat());
    const ArchivePaper *paper = chosenPaper();
    if (!paper)
        return;
    QTextCharFormat marked;
    marked.setFontWeight(QFont::Bold);
    marked.setBackground(MarkedDay);
    for (const QDate &day : daysWithCopies(paper->copies))
        Calendar->setDateTextFormat(day, marked);
}

void ArchiveWindow::CopyListChange()
{
    const ArchiveCopy *copy = chosenCopy();
    // A copy without a valid day leaves the month view where it is.
    if (!copy || !copy->day.isValid())
        return;
    const QSignalBlocker quiet(Calendar);
    Calendar->setSelectedDate(copy->day);
}

void ArchiveWindow::CalendarClick(const QDate &day)
{
    const ArchivePaper *paper = chosenPaper();
    if (!paper)
        return;
    // Making the row current raises CopyListChange, which sets the month view to that copy's day.
    // A day without a copy leaves the choice alone.
    if (const std::optional<std::size_t> index = copyOfDay(paper->copies, day))
        CopyList->setCurrentItem(CopyList->topLevelItem(static_cast<int>(*index)));
}

void ArchiveWindow::CalendarActivate(const QDate &day)
{
    const ArchivePaper *paper = chosenPaper();
    if (!paper)
        return;
    // Opens the day's copy directly, without going by the current row of the copy list.
    if (const std::optional<std::size_t> index = copyOfDay(paper->copies, day))
        openCopy(*paper, paper->copies[*index]);
}

void ArchiveWindow::openChosenCopy()
{
    const ArchivePaper *paper = chosenPaper();
    const ArchiveCopy *copy = chosenCopy();
    if (paper && copy)
        openCopy(*paper, *copy);
}

void ArchiveWindow::openCopy(const ArchivePaper &paper, const ArchiveCopy &copy)
{
    if (reading_.open(paper, copy))
        return;
    // copy can refer into the listing that refresh is about to replace, so its path is saved for
    // the message first. After refresh, neither paper nor copy may be used.
    const QString gone = displayText(copy.page);
    refresh();
    roles_.messages.inform(this,
        QStringLiteral("Die Kopie ist nicht mehr im Offline-Speicher:\n\r%1\n\rDie Liste wurde neu eingelesen.")
            .arg(gone));
}

void ArchiveWindow::showStoreLine()
{
    if (reading_.listing().papers.empty()) {
        StoreLine->setText(emptyStoreLine(reading_.storeExists()));
        return;
    }
    StoreLine->setText(storeLine(reading_.listing(), bytesOnDisk_, spaceComplete_));
}

void ArchiveWindow::showSkipped()
{
    // The label carries the short line, the tooltip the details. With nothing skipped the line is
    // empty and the label hides.
    const QString line = skippedLine(skipped_);
    SkippedLine->setText(line);
    SkippedLine->setToolTip(skippedDetails(skipped_));
    SkippedLine->setVisible(!line.isEmpty());
}

void ArchiveWindow::addSkipped(const QStringList &lines)
{
    for (const QString &line : lines) {
        // The same line can arrive again and again, as copy sizes are counted anew each time a
        // paper is chosen. It is kept once.
        if (!skipped_.contains(line))
            skipped_ << line;
    }
    showSkipped();
}

void ArchiveWindow::countStoreSpace()
{
    // The store path is copied into the job, which therefore does not read reading_ while the
    // window may be refreshing it.
    storeSpace_.start([this, store = reading_.store()](std::stop_token stop) -> BackgroundWork::Delivery {
        StoreSpace space = storeSpaceOnDisk(store, stop);
        // The returned function changes labels, which Qt permits only in the GUI thread; the
        // counting itself must stay clear of widgets.
        return [this, space = std::move(space)] { showStoreSpace(space); };
    });
}

void ArchiveWindow::showStoreSpace(const StoreSpace &space)
{
    bytesOnDisk_ = space.bytesOnDisk;
    // A count that was cut short or had to skip something is marked as incomplete.
    spaceComplete_ = space.complete && space.skipped.isEmpty();
    showStoreLine();
    addSkipped(space.skipped);
}

void ArchiveWindow::countCopySizes()
{
    const ArchivePaper *paper = chosenPaper();
    if (!paper)
        return;
    // Takes the folder and the copies by value, since the listing may be replaced while the job
    // runs.
    copySizes_.start(
        [this, folder = folderText(*paper), copies = paper->copies](std::stop_token stop) -> BackgroundWork::Delivery {
            std::vector<std::uintmax_t> sizes;
            QStringList skipped;
            for (const ArchiveCopy &copy : copies) {
                // Checked before each copy, so a stop waits for one size at most. The empty
                // delivery shows nothing.
                if (stop.stop_requested())
                    return {};
                // Adds one entry per copy, even for one that is reported as skipped, so entry i
                // stays the size for row i.
                sizes.push_back(copySize(copy, &skipped));
            }
            return [this, folder, sizes = std::move(sizes), skipped = std::move(skipped)] {
                showCopySizes(folder, sizes, skipped);
            };
        });
}

void ArchiveWindow::showCopySizes(
    const QString &folder, const std::vector<std::uintmax_t> &sizes, const QStringList &skipped)
{
    // A late result is dropped unless the same folder is still chosen and the row count fits: 12
    // sizes for a list of 11 rows would land beside the wrong copies or past the end.
    const ArchivePaper *paper = chosenPaper();
    if (!paper || folderText(*paper) != folder
        || static_cast<std::size_t>(CopyList->topLevelItemCount()) != sizes.size())
        return;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        CopyList->topLevelItem(static_cast<int>(i))->setText(2, sizeText(sizes[i]));
    addSkipped(skipped);
}

// Returns copies by value, so a plan made from them does not depend on the listing. Without a
// chosen paper the result is empty.
std::vector<ArchiveCopy> ArchiveWindow::chosenCopies() const
{
    std::vector<ArchiveCopy> copies;
    const ArchivePaper *paper = chosenPaper();
    for (int row = 0; paper && row < CopyList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = CopyList->topLevelItem(row);
        const auto index = item->data(0, CopyIndexRole).toULongLong();
        if (item->isSelected() && index < paper->copies.size())
            copies.push_back(paper->copies[index]);
    }
    return copies;
}

std::vector<ArchivePaper> ArchiveWindow::chosenPapers() const
{
    std::vector<ArchivePaper> papers;
    const std::vector<ArchivePaper> &listed = reading_.listing().papers;
    // Rows and listing run in the same order; the second bound keeps the index inside the listing
    // should the list be longer.
    for (int row = 0; row < PaperList->topLevelItemCount() && static_cast<std::size_t>(row) < listed.size(); ++row) {
        if (PaperList->topLevelItem(row)->isSelected())
            papers.push_back(listed[static_cast<std::size_t>(row)]);
    }
    return papers;
}

void ArchiveWindow::deleteChosenCopies()
{
    const DeletionPlan plan = planCopies(chosenCopies());
    // No outcome means nothing was carried out, and the lists stay as they are.
    if (const std::optional<DeletionOutcome> outcome
        = deleting_.confirmAndMove(plan, deleteChosenQuestion(plan.count(), plan.bytes)))
        deleted(*outcome);
}

void ArchiveWindow::deleteOlderCopies()
{
    const bool all = Cleanup->allPapers();
    std::vector<ArchivePaper> papers = all ? reading_.listing().papers : chosenPapers();
    if (papers.empty())
        return;
    // An empty count tells the question that all papers are meant; otherwise it holds the number
    // of chosen ones.
    const std::optional<std::size_t> paperCount = all ? std::nullopt : std::optional<std::size_t>(papers.size());
    const int days = Cleanup->keptDays();
    // Read once and passed along, so the plan and the question count from the same day even if
    // midnight falls between them.
    const QDate today = clock_.today();
    // Stays off while the plan is being made, so that a second click cannot start another.
    Cleanup->DeleteOlderButton->setEnabled(false);
    showOutcome(QStringLiteral("Ältere Kopien werden gezählt..."));
    planning_.start(
        [this, papers = std::move(papers), days, today, paperCount](std::stop_token) -> BackgroundWork::Delivery {
            DeletionPlan plan = planOlderCopies(papers, days, today);
            return [this, plan = std::move(plan), days, today, paperCount] {
                // The delivery comes after the click handler has returned and so needs a guard of
                // its own.
                run([&] { confirmOlder(plan, days, today, paperCount); });
            };
        });
}

void ArchiveWindow::confirmOlder(
    const DeletionPlan &plan, int keptDays, const QDate &today, std::optional<std::size_t> papers)
{
    // Enabled before anything else, so that each way out below leaves the button usable.
    Cleanup->DeleteOlderButton->setEnabled(true);
    showOutcome({});
    // Today counts as one of the kept days: 30 days on 31 March keep everything from 2 March, and
    // 1 day keeps only today.
    const QDate firstKept = today.addDays(1 - keptDays);
    if (plan.count() == 0) {
        roles_.messages.inform(this, nothingOlderLine(firstKept));
        return;
    }
    if (const std::optional<DeletionOutcome> outcome
        = deleting_.confirmAndMove(plan, deleteOlderQuestion(plan.count(), plan.bytes, keptDays, firstKept, papers)))
        deleted(*outcome);
}

void ArchiveWindow::deleted(const DeletionOutcome &outcome)
{
    // Reads the store again even if nothing was moved. The outcome line comes after it, and
    // refresh leaves that line alone.
    refresh();
    showOutcome(movedLine(outcome.moved));
    // Listeners hear of it only when the store has really changed.
    if (outcome.moved > 0)
        emit copiesDeleted();
}

void ArchiveWindow::showOutcome(const QString &text)
{
    OutcomeLine->setText(text);
    OutcomeLine->setVisible(!text.isEmpty());
}

// Covers the same three background works that refresh stops; a further one has to be added in both
// places.
void ArchiveWindow::finishCounting()
{
    storeSpace_.finish();
    copySizes_.finish();
    planning_.finish();
}
