// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: catalogue tree beside the browser, tool bar, menu, status line and path panel.
// Each handler carries its given name and hands the work to the subsystem that owns the rule.

#include "CommandControls.h"
#include "ProgramExit.h"
#include "TForm1Controls.h"
#include "browsing/widgets/Navigation.h"
#include "catalogue/LineList.h"
#include "catalogue/SelectionEditor.h"
#include "catalogue/widgets/CatalogueTree.h"
#include "platform/Platform.h"
#include "tools/FileList.h"
#include "tools/PageDownload.h"
#include "tools/widgets/FileDownloads.h"
#include "tools/widgets/FrontPagesHost.h"
#include "tools/widgets/OfflinePagesHost.h"
#include "tools/widgets/PageListHost.h"

#include <QMainWindow>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

class BrowserRightClickHook;
class Navigation;
class PageDialogs;
class PageList;
class PageLogins;
class PageZoom;
class TForm5;
class TForm6;
class FormSurface;
class FrontPagesSave;
class PageCommands;
class OfflineReading;
class OfflineSearch;
class QPainter;
class TAboutBox;
class TForm2;
class TForm7;
class TSplashScreen;

class TForm1 : public QMainWindow,
               public TForm1Controls,
               private WebBrowserEvents,
               private CatalogueTreeHost,
               private SelectionEditorHost,
               private PageListHost,
               private NavigationHost,
               private ProgramExitHost,
               private PageDownloadHost,
               private OfflinePagesHost,
               private FrontPagesHost,
               private FileDownloadsHost {
    Q_OBJECT
public:
    explicit TForm1(Platform platform, QWidget *parent = nullptr);
    ~TForm1() override;

    // Runs a handler body; an exception that escapes it ends the handler and reaches AppException.
    void guard(const std::function<void()> &body) override;
    void AppException(const std::exception &error);

    // State shared with the other windows.
    LineList ListBox1;
    LineList ListBox2;
    bool ConnectionOpenedFlag = false;
    std::filesystem::path ProgramDirectory() const { return platform_.programDirectory; }
    std::filesystem::path OfflineStore;
    // The offline search's file paths; after a search, the paths of the hits.
    PathList ListBox5;
    std::unique_ptr<FindDialog> FindDialog1;

    WebBrowser &WebBrowser1() const { return *browser_; }
    CatalogueTree &catalogueTree() { return *tree_; }
    Navigation &navigation() { return *navigation_; }
    // The selection editor reaches the main window through this.
    SelectionEditorHost &selectionEditorHost() { return *this; }
    // The selection editor window, opened by SpeedButton12 and Zeitungsauswahl1.
    void setSelectionEditor(TForm2 *Form2) { Form2_ = Form2; }
    // The link and address list windows, created after this window; their commands work once they are known.
    void attachListWindows(TForm6 &Form6, TForm5 &Form5);
    // The disconnect question shown at exit, and the about box.
    void setExitQuestion(TForm7 *Form7) { Form7_ = Form7; }
    void setAboutBox(TAboutBox *AboutBox) { AboutBox_ = AboutBox; }
    OfflineReading &offlineReading() { return *offlineReading_; }
    OfflineSearch &offlineSearch() { return *offlineSearch_; }
    FrontPagesSave &frontPagesSave() { return *frontPages_; }

    // A command's tool button and menu items, made from the command table.
    CommandPair command(MainCommand command) const { return commands_.command(command); }

    // Panel1 without a chosen newspaper: "Keine Zeitung ausgewählt...".
    void resetPathText() override;

    void FormCreate();
    void FormShow();
    void FormPaint(QPainter &canvas);
    void FormDestroy();

    void Edit1Change();
    void TreeView1Change(QTreeWidgetItem *node);
    void TreeView1Expanding(QTreeWidgetItem *node);
    void TreeView1Collapsed(QTreeWidgetItem *node);
    void TreeView1DblClick();
    void TreeView1KeyPress(QChar key);

public Q_SLOTS:
    // The command table's controls run these by name: the control's name followed by "Click".
    void SpeedButton3Click();
    void AnzeigederSeite1Click();
    void AnzeigederSeite2Click();
    void SpeedButton1Click();
    void Zurck1Seite1Click();
    void SpeedButton4Click();
    void Vor1Seite1Click();
    void SpeedButton7Click();
    void AbbruchderAnzeige1Click();
    void SpeedButton2Click();
    void Neuladen1Click();
    void SpeedButton5Click();
    void Neustart1Click();
    void SpeedButton12Click();
    void Zeitungsauswahl1Click();
    void SpeedButton16Click();
    void SuchenaufderSeite1Click();
    void SpeedButton11Click();
    void Seitedrucken1Click();
    void SpeedButton18Click();
    void Seitekopieren1Click();
    void SpeedButton13Click();
    void AlleLinksderSeite1Click();
    void SpeedButton14Click();
    void AlleEmailadressenderSeite1Click();
    void SpeedButton6Click();
    void Seitedownloaden1Click();

    void SpeedButton8Click();
    void Offlineseitenlesen1Click();
    void SpeedButton17Click();
    void SucheninDownloadseiten1Click();
    void SpeedButton10Click();
    void Ende1Click();
    void SpeedButton15Click();
    void Onlineverbindungtrennen1Click();
    void SpeedButton9Click();
    void Hilfe2Click();
    void Programmautor1Click();
    void TitelseitenderAuswahlspeichern1Click();
    void zoomInClick();
    void zoomOutClick();
    void zoomResetClick();

public:
    void FindDialog1Find();

    void WebBrowser1BeforeNavigate2(const QString &url);
    void WebBrowser1NavigateComplete2(const QString &url);
    void WebBrowser1DocumentComplete(const QString &url);
    void WebBrowser1NewWindow2(const QString &url);
    void WebBrowser1PrintFinished(const std::optional<QString> &failure);

    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void keepToolBarWhole();
    void connectHandlers();
    void connectCommands();
    std::function<void()> handlerOf(const char *control);
    void layoutControls();
    void showSplashScreen();
    void prepareFirstShowing();
    void keepSplashScreen();
    void closeSplashScreen();
    void checkProgramFiles();
    std::filesystem::path programFile(const char *name) const;
    void startHelpProgram();
    void showAboutBox();

    // WebBrowserEvents
    void BeforeNavigate2(const QString &url) override;
    void NavigateComplete2(const QString &url) override;
    void DocumentComplete(const QString &url) override;
    void NewWindow2(const QString &url) override;
    void ForeignAddress(const QString &url) override;
    void PrintFinished(const std::optional<QString> &failure) override;
    void PrintRequested() override;
    std::optional<LoginCredentials> LoginRequired(const LoginRequest &request) override;
    std::unique_ptr<OpenPageDialog> PageDialogRequested(
        const PageDialogRequest &request, PageDialogReply reply) override;
    void DocumentCreated() override;
    void NavigateAbandoned() override;
    void ZoomWheel(int steps) override;
    QString FileDownloadRequested(const QString &suggestedName) override;
    void FileDownloadProgress(const QString &path, qint64 received, qint64 total) override;
    void FileDownloadFinished(const QString &path, const std::optional<DownloadFailure> &failure) override;

    // CatalogueTreeHost (showMessage is shared with the page tools)
    void setPathText(const QString &text) override;
    void setAddressText(const QString &text) override;
    void enableShow() override;

    // SelectionEditorHost
    const LineList &activeCatalogue() const override { return ListBox1; }
    const LineList &fullCatalogue() const override { return ListBox2; }
    void reloadCatalogue() override;

    // OfflinePagesHost (focusBrowser, showMessage and setCommandLook are shared with PageListHost)
    std::filesystem::path offlineStore() override;
    void showProgress(const QString &text) override;
    QWidget *mainWindow() override;
    FindDialog &findDialog() override { return *FindDialog1; }
    PathList &searchFiles() override { return ListBox5; }

    // PageListHost
    void focusBrowser() override;
    void setCommandLook(MainCommand command, bool raised, const QString &hint) override;
    void showMessage(QWidget *owner, const QString &text) override;
    PageList &linkList() const;
    PageList &mailList() const;
    // NavigationHost (setAddressText, resetPathText and setConnectionOpened serve several hosts)
    void setCommandEnabled(NavigationHost::Command command, bool enabled) override;
    void setStatusText(const QString &text) override;
    QString addressText() const override;
    void setConnectionOpened(bool opened) override;
    void closeListButtons() override;
    void collapseCatalogue() override;
    // ProgramExitHost
    bool connectionOpened() const override { return ConnectionOpenedFlag; }
    void endPageDialogs(const std::function<void()> &then) override { browser_->endPageDialogs(then); }
    void showExitQuestion() override;
    void endProgram() override;

    // PageDownloadHost
    QString pathText() const override;
    void enableOfflineCommands() override;

    Platform platform_;
    MainCommandControls commands_;
    FormSurface *surface_ = nullptr;
    // Outlives the browser, whose open page dialog answers through it.
    std::unique_ptr<PageDialogs> pageDialogs_;
    std::unique_ptr<WebBrowser> browser_;
    std::unique_ptr<CatalogueTree> tree_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<PageLogins> logins_;
    std::unique_ptr<PageZoom> zoom_;
    std::unique_ptr<FileDownloads> fileDownloads_;
    TForm2 *Form2_ = nullptr;
    std::unique_ptr<PageCommands> pageCommands_;
    std::unique_ptr<PageList> linkList_;
    std::unique_ptr<PageList> mailList_;
    TForm7 *Form7_ = nullptr;
    TAboutBox *AboutBox_ = nullptr;
    std::unique_ptr<ProgramExit> exit_;
    std::unique_ptr<PageDownload> download_;
    std::unique_ptr<OfflineReading> offlineReading_;
    std::unique_ptr<OfflineSearch> offlineSearch_;
    // Goes before the browser, whose profile its unseen pages use.
    std::unique_ptr<FrontPagesSave> frontPages_;
    BrowserRightClickHook *rightClickHook_ = nullptr;
    std::unique_ptr<TSplashScreen> splash_;
    qint64 splashShownAt_ = 0;
    int treeWidth_ = 218;
    bool shown_ = false;
};
