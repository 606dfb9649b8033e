#include "TForm1.h"

#include "BrowserRightClickHook.h"
#include "FormSurface.h"
#include "MainLayout.h"
#include "MainMenu.h"
#include "MainToolBar.h"
#include "Pictures.h"
#include "Splitter.h"
#include "TSplashScreen.h"
#include "browsing/AddressRule.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString NoNewspaperSelected = QStringLiteral("Keine Zeitung ausgewählt...");
constexpr int SplashMilliseconds = 3000;

QFont windowFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

TForm1::TForm1(Platform platform, QWidget *parent)
    : QMainWindow(parent)
    , platform_(std::move(platform))
{
    buildWindow();
    connectHandlers();
    guard([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::guard(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &error) {
        AppException(error);
    }
}

void TForm1::AppException(const std::exception &)
{
    history.AppException();
}

void TForm1::buildWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lesarium 1.5"));
    setFont(windowFont(14));
    buildMainMenu(menuBar(), *this);

    surface_ = new FormSurface(this);
    surface_->setObjectName(QStringLiteral("Form1Surface"));
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    surface_->setPalette(palette);
    setCentralWidget(surface_);
    buildMainToolBar(surface_, *this);

    TreeView1 = new QTreeWidget(surface_);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setCursor(Qt::PointingHandCursor);
    TreeView1->setFont(windowFont(10));
    TreeView1->setIndentation(19);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setExpandsOnDoubleClick(true);

    Splitter1 = new Splitter(surface_);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));

    browser_ = platform_.createBrowser(surface_);
    browser_->setEvents(static_cast<WebBrowserEvents *>(this));
    WebBrowser1View = browser_->view();
    WebBrowser1View->setObjectName(QStringLiteral("WebBrowser1"));

    StatusBar1 = new QStatusBar(surface_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    Panel1 = new QLabel(surface_);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(windowFont(15, true));
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setIndent(4);

    tree_ = std::make_unique<CatalogueTree>(TreeView1, ListBox1, ListBox2, platform_.programDirectory,
        std::array<QIcon, 3> { Pictures::treePicture(0), Pictures::treePicture(1), Pictures::treePicture(2) },
        static_cast<CatalogueTreeHost &>(*this));

    surface_->onPaint = [this](QPainter &canvas) { FormPaint(canvas); };
    surface_->onResize = [this] { layoutControls(); };
    resize(800, 600);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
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
    connect(Splitter1, &Splitter::dragged, this, [this](int dx) {
        treeWidth_ = MainLayout::arrange(surface_->size(), treeWidth_ + dx).tree.width();
        layoutControls();
    });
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

void TForm1::FormCreate()
{
    rightClickHook_ = new BrowserRightClickHook(WebBrowser1View, this);
    history.PendingMove = PageHistory::Move::None;
    showSplashScreen();
    checkProgramFiles();
    history.HistoryCount = 0;
    history.HistoryPosition = 0;

    showCommand().setEnabled(false);
    downloadCommand().setEnabled(false);
    copyCommand().setEnabled(false);
    printCommand().setEnabled(false);
    linkListCommand().setEnabled(false);
    mailListCommand().setEnabled(false);
    offlineSearchCommand().setEnabled(false);

    OfflineStore = platform_.programDirectory / "offline";
    std::error_code error;
    const bool storeExists = std::filesystem::is_directory(OfflineStore, error);
    if (!storeExists)
        offlineReadingCommand().setEnabled(false);
    ConnectionOpenedFlag = false;
    browser_->setRegisterAsBrowser(true);
    if (storeExists) {
        offlineSearchCommand().setEnabled(true);
        offlineReadingCommand().setEnabled(true);
    }
}

void TForm1::showSplashScreen()
{
    auto splash = std::make_unique<TSplashScreen>();
    splash->showAndPaint();
    platform_.clock->sleep(SplashMilliseconds);
    splash->hide();
}

void TForm1::checkProgramFiles()
{
    std::error_code error;
    for (const char *helpProgram : { "LRhlp1.exe", "LRhlp2.exe" }) {
        if (std::filesystem::exists(programFile(helpProgram), error))
            continue;
        showMessage(QStringLiteral("Die Hilfedatei %1 fehlt\n\rim Programmverzeichnis...")
                        .arg(QString::fromLatin1(helpProgram)));
        platform_.quitRequest->request();
    }
    if (!std::filesystem::exists(programFile("LesarDB.lrx"), error)
        && !std::filesystem::exists(programFile("LesapDB.lrx"), error)) {
        showMessage(QStringLiteral("Die Daten für die Lesarium fehlen! Weder LesarDB.lrx\n\rnoch LesapDB.lrx sind "
                                   "im Programmverzeichnis vorhanden!\n\rMit einer Neuinstallation wäre das "
                                   "Problem behoben."));
    }
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    guard([this] { FormShow(); });
}

void TForm1::FormShow()
{
    std::error_code error;
    const std::filesystem::path startPicture = programFile("erde.jpg");
    if (std::filesystem::exists(startPicture, error))
        browser_->Navigate(QString::fromStdString(startPicture.string()));
    WebBrowser1View->setFocus();
    tree_->LoadCatalogue();
    Panel1->setText(NoNewspaperSelected);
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
    const bool web = AddressRule::isWebAddress(Edit1->text());
    showCommand().setEnabled(web);
    stopCommand().setEnabled(web);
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

void TForm1::BeforeNavigate2(const QString &) { }

void TForm1::NavigateComplete2(const QString &) { }

void TForm1::DocumentComplete(const QString &) { }

void TForm1::NewWindow2(const QString &) { }

void TForm1::setPathText(const QString &text)
{
    Panel1->setText(text);
}

void TForm1::setAddressText(const QString &text)
{
    Edit1->setText(text);
}

void TForm1::enableShow()
{
    showCommand().setEnabled(true);
}

void TForm1::showMessage(const QString &text)
{
    platform_.dialogs->showMessage(this, text);
}
