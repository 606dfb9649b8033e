// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"

#include "BrowserRightClickHook.h"
#include "ChosenPaperFields.h"
#include "FormSurface.h"
#include "MainBrowserFocus.h"
#include "MainLayout.h"
#include "MainMenu.h"
#include "MainMessages.h"
#include "MainStatusLine.h"
#include "MainToolBar.h"
#include "Pictures.h"
#include "ProgramFont.h"
#include "Splitter.h"
#include "TAboutBox.h"
#include "TForm7.h"
#include "TSplashScreen.h"
#include "browsing/Navigation.h"
#include "browsing/PageDialogs.h"
#include "browsing/PageLogins.h"
#include "browsing/PageZoom.h"
#include "catalogue/widgets/CatalogueTreeView.h"
#include "catalogue/widgets/TForm2.h"
#include "platform/PathText.h"
#include "platform/ProgramFiles.h"
#include "program/StartUp.h"
#include "roles/Session.h"
#include "tools/OfflineReading.h"
#include "tools/SavedCopyOffer.h"
#include "tools/widgets/ArchiveWindow.h"
#include "tools/widgets/FrontPagesSave.h"
#include "tools/widgets/OfflineSearch.h"
#include "tools/widgets/PageCommands.h"
#include "tools/widgets/PageList.h"
#include "tools/widgets/SavedMarks.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int SplashMilliseconds = 3000;
constexpr int SplashAfterShowingMilliseconds = 2000;

} // namespace

TForm1::TForm1(Platform platform, QWidget *parent)
    : QMainWindow(parent)
    , platform_(std::move(platform))
    , guard_([this](const std::exception &error) { AppException(error); })
{
    // The title picture shows before anything else is made, so the engine is prepared while it is shown.
    showSplashScreen();
    buildWindow();
    makeRoles();
    makeSubsystems();
    connectHandlers();
    guard([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    FormDestroy();
    // The controls outlive this object's own members; their last signals must not reach the handlers.
    TreeView1->disconnect(this);
    Edit1->disconnect(this);
}

void TForm1::AppException(const std::exception &)
{
    navigation_->history.AppException();
}

Session &TForm1::session() const
{
    return *session_;
}

void TForm1::buildWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lesarium 1.5"));
    setFont(programFont(14));
    buildMainMenu(menuBar(), *this, commands_);

    surface_ = new FormSurface(this);
    surface_->setObjectName(QStringLiteral("Form1Surface"));
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    surface_->setPalette(palette);
    setCentralWidget(surface_);
    buildMainToolBar(surface_, *this, commands_);

    TreeView1 = new QTreeWidget(surface_);
    setUpCatalogueTreeView(TreeView1, programFont(10));

    Splitter1 = new Splitter(surface_);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));

    browser_ = platform_.createBrowser(surface_);
    browser_->setEvents(static_cast<WebBrowserEvents *>(this));
    pageDialogs_ = std::make_unique<PageDialogs>(*platform_.dialogs, *browser_);
    WebBrowser1View = browser_->view();
    WebBrowser1View->setObjectName(QStringLiteral("WebBrowser1"));

    StatusBar1 = new QStatusBar(surface_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setAutoFillBackground(true);

    Panel1 = new QLabel(surface_);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(programFont(15, true));
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel1->setTextFormat(Qt::PlainText); // catalogue text, never markup
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setIndent(4);
    Panel1->setAutoFillBackground(true);

    keepToolBarWhole();
    FindDialog1 = platform_.dialogs->createFindDialog(this);

    surface_->onPaint = [this](QPainter &canvas) {
        FormPaint(canvas);
        // Closed once this painting is on the screen.
        if (splash_ && shown_)
            QMetaObject::invokeMethod(this, &TForm1::closeSplashScreen, Qt::QueuedConnection);
    };
    surface_->onResize = [this] { layoutControls(); };
    resize(800, 600);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}

// The jobs this window does for its subsystems, each under one name.
void TForm1::makeRoles()
{
    status_ = std::make_unique<MainStatusLine>(StatusBar1);
    // A message is never left behind the title picture.
    messages_ = std::make_unique<MainMessages>(*platform_.dialogs, this, [this] { closeSplashScreen(); });
    paper_ = std::make_unique<ChosenPaperFields>(Panel1, Edit1);
    focus_ = std::make_unique<MainBrowserFocus>(this, WebBrowser1View);
    session_ = std::make_unique<ProgramSession>(platform_.userFiles(), *browser_, *platform_.dialUp);
}

void TForm1::makeSubsystems()
{
    navigation_
        = std::make_unique<Navigation>(Navigation::Roles { commands_, *status_, *paper_, *focus_, *session_, *this },
            this, *browser_, *platform_.dialUp, *platform_.shell);
    logins_ = std::make_unique<PageLogins>(*platform_.dialogs, this);
    zoom_ = std::make_unique<PageZoom>(*browser_, *platform_.settings);
    fileDownloads_ = std::make_unique<FileDownloads>(*status_, *platform_.dialogs, this, *browser_,
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    pageCommands_ = std::make_unique<PageCommands>(*browser_, surface_);
    exit_
        = std::make_unique<ProgramExit>(static_cast<ProgramExitHost &>(*this), *session_, *browser_, *platform_.dialUp);
    download_ = std::make_unique<PageDownload>(platform_.userFiles(), *browser_, *platform_.keystrokes,
        *platform_.clock, PageDownload::Roles { *paper_, *focus_, commands_, *messages_ });
    tree_ = std::make_unique<CatalogueTree>(TreeView1, ListBox1, ListBox2, platform_.programDirectory,
        platform_.userFiles(),
        std::array<QIcon, 3> { Pictures::treePicture(0), Pictures::treePicture(1), Pictures::treePicture(2) },
        CatalogueTree::Roles { *paper_, commands_, *messages_ });
    savedMarks_ = std::make_unique<SavedMarks>(*tree_, session_->offlineStore());
    copyOffer_ = std::make_unique<SavedCopyOffer>(
        SavedCopyOffer::Roles { *session_, *focus_ }, this, *browser_, *platform_.dialogs);
    offlineReading_ = std::make_unique<OfflineReading>(
        OfflineReading::Roles { *session_, *messages_, *focus_ }, this, *browser_, *platform_.dialogs);
    offlineSearch_ = std::make_unique<OfflineSearch>(
        OfflineSearch::Roles { *session_, commands_, *status_, *messages_, *focus_, *paper_, guard_ }, this, *browser_,
        *FindDialog1, ListBox5);
    frontPages_ = std::make_unique<FrontPagesSave>(TreeView1, ListBox1, ListBox2, *browser_, *platform_.dialUp,
        *platform_.clock, *platform_.trash, *platform_.settings, this,
        FrontPagesSave::Roles { *session_, commands_, *messages_ });
    connect(frontPages_.get(), &FrontPagesSave::copySaved, savedMarks_.get(), &SavedMarks::copiesChanged);
}

SelectionEditor::Roles TForm1::selectionEditorRoles()
{
    return { *this, *paper_, guard_ };
}

// The window may shrink only as far as the tool bar still shows every button, with a little of the panes.
void TForm1::keepToolBarWhole()
{
    constexpr int minimumPaneHeight = 60;
    int right = 0;
    for (const QToolButton *button : Panel2->findChildren<QToolButton *>())
        right = std::max(right, button->geometry().right() + 1);
    surface_->setMinimumSize(right + MainLayout::SplitterWidth,
        MainLayout::ToolBarHeight + minimumPaneHeight + MainLayout::StatusBarHeight + MainLayout::PathPanelHeight);
}

void TForm1::connectHandlers()
{
    connect(Edit1, &QLineEdit::textChanged, this, [this] { guard([this] { Edit1Change(); }); });
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) {
        if (node)
            guard([this, node] { TreeView1Change(node); });
    });
    connect(TreeView1, &QTreeWidget::itemExpanded, this,
        [this](QTreeWidgetItem *node) { guard([this, node] { TreeView1Expanding(node); }); });
    connect(TreeView1, &QTreeWidget::itemCollapsed, this,
        [this](QTreeWidgetItem *node) { guard([this, node] { TreeView1Collapsed(node); }); });
    TreeView1->viewport()->installEventFilter(this);
    TreeView1->installEventFilter(this);
    connectCommands();
    FindDialog1->OnFind = [this] { guard([this] { FindDialog1Find(); }); };
    connect(Splitter1, &Splitter::dragged, this, [this](int dx) {
        treeWidth_ = MainLayout::arrange(surface_->size(), treeWidth_ + dx).tree.width();
        layoutControls();
    });
}

// Each control of the command table runs the handler its row names, inside the guard.
void TForm1::connectCommands()
{
    MainHandlers &handlers = *this;
    for (const CommandControls &row : commands_.rows()) {
        if (row.button)
            connect(row.button, &QToolButton::clicked, this,
                [this, &handlers, handler = row.entry->button.handler] { guard([&] { (handlers.*handler)(); }); });
        if (row.action)
            connect(row.action, &QAction::triggered, this,
                [this, &handlers, handler = row.entry->item.handler] { guard([&] { (handlers.*handler)(); }); });
    }
}

// The tree's double click anywhere in it, and Enter typed in it, show the chosen newspaper.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        guard([this] { TreeView1DblClick(); });
    } else if (watched == TreeView1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            guard([this] { TreeView1KeyPress(QChar(13)); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::layoutControls()
{
    const MainLayout layout = MainLayout::arrange(surface_->size(), treeWidth_);
    Panel2->setGeometry(layout.toolBar);
    TreeView1->setGeometry(layout.tree);
    Splitter1->setGeometry(layout.splitter);
    WebBrowser1View->setGeometry(layout.browser);
    StatusBar1->setGeometry(layout.statusBar);
    Panel1->setGeometry(layout.pathPanel);
    for (QWidget *separator : { Panel3, Panel4, Panel5, Panel6, Panel7 })
        separator->raise();
}

std::filesystem::path TForm1::programFile(const char *name) const
{
    return platform_.programDirectory / name;
}

// The window's own states are set before the title picture's three seconds run out, and the first showing is
// prepared during them; the file checks and their messages follow once they are over.
void TForm1::FormCreate()
{
    rightClickHook_ = new BrowserRightClickHook(WebBrowser1View, this);
    navigation_->history.PendingMove = PageHistory::Move::None;
    navigation_->history.HistoryCount = 0;
    navigation_->history.HistoryPosition = 0;

    std::error_code error;
    for (const StartUp::CommandState &state :
        StartUp::commandStates(std::filesystem::is_directory(session_->offlineStore(), error)))
        command(state.command).setEnabled(state.enabled);
    session_->setConnectionOpened(false);
    browser_->setRegisterAsBrowser(true);
    prepareFirstShowing();
    keepSplashScreen();
    checkProgramFiles();
}

void TForm1::showSplashScreen()
{
    splash_ = std::make_unique<TSplashScreen>();
    splash_->showAndPaint();
    splashShownAt_ = platform_.clock->steadyMilliseconds();
}

// The start picture starts loading, and the window's drawing surface is made with the engine's rendering
// context, while the title picture shows: the first showing then only has to paint.
void TForm1::prepareFirstShowing()
{
    const std::filesystem::path startPicture = programFile("erde.jpg");
    if (fileExists(startPicture))
        browser_->Navigate(fileAddress(startPicture));
    winId();
}

// The picture keeps its three seconds, counted from when it appeared; the time the window took to be made
// counts towards them. It stays until the main window is painted, so the screen is never empty meanwhile,
// or until a message comes first.
void TForm1::keepSplashScreen()
{
    const qint64 shown = platform_.clock->steadyMilliseconds() - splashShownAt_;
    if (shown < SplashMilliseconds)
        platform_.clock->sleep(static_cast<int>(SplashMilliseconds - shown));
}

void TForm1::closeSplashScreen()
{
    splash_.reset();
}

void TForm1::checkProgramFiles()
{
    for (const StartUp::Message &message :
        StartUp::checkProgramFiles(platform_.programDirectory, platform_.userFiles())) {
        messages_->inform(nullptr, message.text);
        if (message.endsProgram)
            platform_.quitRequest->request();
    }
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    guard([this] { FormShow(); });
    // The marks of the saved papers come after the window: the store is read meanwhile.
    savedMarks_->readStore();
    // The title picture goes with the window's first painting; this covers a window that is never painted.
    if (splash_)
        QTimer::singleShot(SplashAfterShowingMilliseconds, this, &TForm1::closeSplashScreen);
}

// The start picture was asked for while the title picture showed (prepareFirstShowing).
void TForm1::FormShow()
{
    WebBrowser1View->setFocus();
    tree_->LoadCatalogue();
    paper_->resetPathText();
}

// The user closing the window runs the exit steps; when they end the program the window closes with it.
void TForm1::closeEvent(QCloseEvent *event)
{
    guard([this] { FormClose(); });
    event->accept();
}

void TForm1::FormPaint(QPainter &canvas)
{
    for (QObject *child : surface_->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || !control->isVisible())
            continue;
        canvas.fillRect(control->geometry().translated(5, 5), QColor(0, 0, 255));
    }
}

void TForm1::FormDestroy()
{
    delete rightClickHook_;
    rightClickHook_ = nullptr;
}

void TForm1::Edit1Change()
{
    navigation_->addressChanged();
}

void TForm1::TreeView1Change(QTreeWidgetItem *node)
{
    tree_->TreeView1Change(node);
}

void TForm1::TreeView1Expanding(QTreeWidgetItem *node)
{
    tree_->TreeView1Expanding(node);
}

void TForm1::TreeView1Collapsed(QTreeWidgetItem *node)
{
    tree_->TreeView1Collapsed(node);
}

void TForm1::TreeView1DblClick()
{
    navigation_->show(Navigation::ShowVariant::Tree);
}

void TForm1::TreeView1KeyPress(QChar key)
{
    if (key == QChar(13))
        navigation_->show(Navigation::ShowVariant::Tree);
}

void TForm1::SpeedButton3Click()
{
    navigation_->show(Navigation::ShowVariant::ToolButton);
}

void TForm1::AnzeigederSeite1Click()
{
    navigation_->show(Navigation::ShowVariant::MenuItem);
}

void TForm1::AnzeigederSeite2Click()
{
    navigation_->show(Navigation::ShowVariant::MenuItem);
}

void TForm1::SpeedButton1Click()
{
    navigation_->back();
}

void TForm1::Zurck1Seite1Click()
{
    navigation_->back();
}

void TForm1::SpeedButton4Click()
{
    navigation_->forward();
}

void TForm1::Vor1Seite1Click()
{
    navigation_->forward();
}

void TForm1::SpeedButton7Click()
{
    navigation_->stop();
}

void TForm1::AbbruchderAnzeige1Click()
{
    navigation_->stop();
}

void TForm1::SpeedButton2Click()
{
    navigation_->reload();
}

void TForm1::Neuladen1Click()
{
    navigation_->reload();
}

void TForm1::SpeedButton5Click()
{
    navigation_->restart(Navigation::RestartVariant::ToolButton);
}

void TForm1::Neustart1Click()
{
    navigation_->restart(Navigation::RestartVariant::MenuItem);
}

void TForm1::SpeedButton12Click()
{
    if (Form2_)
        Form2_->open();
}

void TForm1::Zeitungsauswahl1Click()
{
    if (Form2_)
        Form2_->open();
}

void TForm1::SpeedButton16Click()
{
    pageCommands_->searchOnPage();
}

void TForm1::SuchenaufderSeite1Click()
{
    pageCommands_->searchOnPage();
}

void TForm1::SpeedButton11Click()
{
    pageCommands_->print();
}

void TForm1::Seitedrucken1Click()
{
    pageCommands_->print();
}

void TForm1::SpeedButton18Click()
{
    pageCommands_->copy();
}

void TForm1::Seitekopieren1Click()
{
    pageCommands_->copy();
}

void TForm1::SpeedButton13Click()
{
    linkList().toggle();
}

void TForm1::AlleLinksderSeite1Click()
{
    linkList().toggle();
}

void TForm1::SpeedButton14Click()
{
    mailList().toggle();
}

void TForm1::AlleEmailadressenderSeite1Click()
{
    mailList().toggle();
}

void TForm1::SpeedButton6Click()
{
    download_->download(PageDownload::Variant::ToolButton);
    savedMarks_->copiesChanged(paper_->pathText());
}

void TForm1::Seitedownloaden1Click()
{
    download_->download(PageDownload::Variant::MenuItem);
    savedMarks_->copiesChanged(paper_->pathText());
}

void TForm1::TitelseitenderAuswahlspeichern1Click()
{
    frontPages_->saveFrontPages();
}

void TForm1::zoomInClick()
{
    zoom_->zoomIn();
}

void TForm1::zoomOutClick()
{
    zoom_->zoomOut();
}

void TForm1::zoomResetClick()
{
    zoom_->reset();
}

void TForm1::SpeedButton8Click()
{
    offlineReading_->run();
}

void TForm1::Offlineseitenlesen1Click()
{
    offlineReading_->run();
}

void TForm1::archiveClick()
{
    if (!archive_) {
        const ArchiveWindow::Services services { *browser_, *platform_.dialogs, *platform_.trash, *platform_.settings,
            *platform_.clock };
        archive_
            = std::make_unique<ArchiveWindow>(ArchiveWindow::Roles { *session_, *focus_, *paper_, *messages_, guard_ },
                ListBox1, ListBox2, services, this);
        connect(archive_.get(), &ArchiveWindow::copiesDeleted, savedMarks_.get(), &SavedMarks::readStore);
    }
    archive_->open();
}

void TForm1::SpeedButton17Click()
{
    offlineSearch_->toggle();
}

void TForm1::SucheninDownloadseiten1Click()
{
    offlineSearch_->toggle();
}

void TForm1::FindDialog1Find()
{
    offlineSearch_->find();
}

void TForm1::WebBrowser1BeforeNavigate2(const QString &)
{
    logins_->newAttempt();
    navigation_->beforeNavigate();
}

void TForm1::WebBrowser1NavigateComplete2(const QString &url)
{
    zoom_->pageShown(url);
    navigation_->navigateComplete();
}

// The zoom is given again on completion: the engine may set its own when a page of another site comes in.
void TForm1::WebBrowser1DocumentComplete(const QString &url)
{
    zoom_->pageShown(url);
    navigation_->documentComplete(url);
}

// Content meant for a new window opens in this browser; its events follow as for any page.
void TForm1::WebBrowser1NewWindow2(const QString &) { }

void TForm1::WebBrowser1PrintFinished(const std::optional<QString> &failure)
{
    pageCommands_->printFinished(failure);
}

void TForm1::BeforeNavigate2(const QString &url)
{
    guard([this, &url] { WebBrowser1BeforeNavigate2(url); });
}

void TForm1::NavigateComplete2(const QString &url)
{
    guard([this, &url] { WebBrowser1NavigateComplete2(url); });
}

void TForm1::DocumentComplete(const QString &url)
{
    guard([this, &url] { WebBrowser1DocumentComplete(url); });
}

void TForm1::NewWindow2(const QString &url)
{
    guard([this, &url] { WebBrowser1NewWindow2(url); });
}

void TForm1::ForeignAddress(const QString &url)
{
    guard([this, &url] { navigation_->foreignAddress(url); });
}

// A print job that failed after its start reaches the exception handler like a handler's own failure.
void TForm1::PrintFinished(const std::optional<QString> &failure)
{
    guard([this, &failure] { WebBrowser1PrintFinished(failure); });
}

// The page asked to be printed and the reader agreed: the program's own print command prints it.
void TForm1::PrintRequested()
{
    if (Seitedrucken1->isEnabled())
        guard([this] { Seitedrucken1Click(); });
}

std::optional<LoginCredentials> TForm1::LoginRequired(const LoginRequest &request)
{
    std::optional<LoginCredentials> answer;
    guard([this, &request, &answer] {
        answer = logins_->ask(request);
        if (!answer)
            navigation_->loginCancelled();
    });
    return answer;
}

std::unique_ptr<OpenPageDialog> TForm1::PageDialogRequested(const PageDialogRequest &request, PageDialogReply reply)
{
    std::unique_ptr<OpenPageDialog> open;
    guard([&] { open = pageDialogs_->ask(request, std::move(reply)); });
    return open;
}

void TForm1::DocumentCreated()
{
    guard([this] { pageDialogs_->newPage(); });
}

void TForm1::NavigateAbandoned()
{
    guard([this] { navigation_->navigateAbandoned(); });
}

void TForm1::ZoomWheel(int steps)
{
    if (command(MainCommand::Zoom).isEnabled())
        guard([this, steps] { zoom_->wheel(steps); });
}

QString TForm1::FileDownloadRequested(const QString &suggestedName)
{
    QString path;
    guard([this, &suggestedName, &path] { path = fileDownloads_->requested(suggestedName); });
    return path;
}

void TForm1::FileDownloadProgress(const QString &path, qint64 received, qint64 total)
{
    guard([&] { fileDownloads_->progress(path, received, total); });
}

void TForm1::FileDownloadFinished(const QString &path, const std::optional<DownloadFailure> &failure)
{
    guard([&] { fileDownloads_->finished(path, failure); });
}

void TForm1::reloadCatalogue()
{
    tree_->LoadCatalogue();
}

void TForm1::attachListWindows(TForm6 &Form6, TForm5 &Form5)
{
    const PageList::Roles roles { *focus_, commands_, *messages_, guard_ };
    linkList_ = PageList::forLinks(Form6, *browser_, roles);
    mailList_ = PageList::forAddresses(Form5, *browser_, *platform_.shell, roles);
}

PageList &TForm1::linkList() const
{
    if (!linkList_)
        throw std::logic_error("the link list window is not attached");
    return *linkList_;
}

PageList &TForm1::mailList() const
{
    if (!mailList_)
        throw std::logic_error("the address list window is not attached");
    return *mailList_;
}

// The list windows may stay open; their buttons look closed again.
void TForm1::closeListButtons()
{
    commands_.setCommandLook(MainCommand::LinkList, false, PageList::linkTexts().openHint);
    commands_.setCommandLook(MainCommand::MailList, false, PageList::addressTexts().openHint);
}

// Node by node, so that each closed node's collapse handler runs.
void TForm1::collapseCatalogue()
{
    const std::function<void(QTreeWidgetItem *)> collapse = [&collapse](QTreeWidgetItem *node) {
        for (int i = 0; i < node->childCount(); ++i)
            collapse(node->child(i));
        node->setExpanded(false);
    };
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
        collapse(TreeView1->topLevelItem(i));
    TreeView1->viewport()->update();
}

// Asked once the browser's event is over, so that the question never runs inside it.
void TForm1::paperNotReached(const QString &pathText)
{
    QMetaObject::invokeMethod(
        this, [this, pathText] { guard([&] { copyOffer_->paperNotReached(pathText); }); }, Qt::QueuedConnection);
}

void TForm1::FormClose()
{
    exit_->exit();
}

void TForm1::SpeedButton10Click()
{
    exit_->exit();
}

void TForm1::Ende1Click()
{
    exit_->exit();
}

void TForm1::SpeedButton15Click()
{
    exit_->hangUp();
}

void TForm1::Onlineverbindungtrennen1Click()
{
    exit_->hangUp();
}

void TForm1::SpeedButton9Click()
{
    startHelpProgram();
}

void TForm1::Hilfe2Click()
{
    startHelpProgram();
}

void TForm1::Programmautor1Click()
{
    showAboutBox();
}

void TForm1::startHelpProgram()
{
    platform_.shell->startProgram(programFile("LRhlp1.exe"), {}, Shell::ShowMode::Maximized);
}

// Non-modal; asking again while it is shown leaves the one box as it is.
void TForm1::showAboutBox()
{
    if (AboutBox_)
        AboutBox_->show();
}

void TForm1::showExitQuestion()
{
    if (Form7_)
        Form7_->ShowModal(this);
}

// The run ends without closing this window first, so its close steps do not run a second time. Without a
// running event loop (a window driven by a test) there is nothing to stop.
void TForm1::endProgram()
{
    platform_.quitRequest->request();
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
