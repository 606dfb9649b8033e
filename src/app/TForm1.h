// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: catalogue tree beside the browser, tool bar, menu, status line and path panel.
// Each handler carries its given name and hands the work to the subsystem that owns the rule.

#include "CommandControls.h"
#include "TForm1Controls.h"
#include "browsing/Navigation.h"
#include "catalogue/LineList.h"
#include "catalogue/SelectionEditor.h"
#include "catalogue/widgets/CatalogueTree.h"
#include "commands/MainHandlers.h"
#include "platform/FindDialog.h"
#include "platform/Platform.h"
#include "program/ProgramExit.h"
#include "roles/HandlerGuard.h"
#include "tools/FileDownloads.h"
#include "tools/FileList.h"
#include "tools/PageDownload.h"

#include <QMainWindow>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

class ArchiveWindow;
class BrowserRightClickHook;
class ChosenPaperFields;
class FindDialog;
class FormSurface;
class FrontPagesSave;
class MainBrowserFocus;
class MainMessages;
class MainStatusLine;
class OfflineReading;
class OfflineSearch;
class PageDialogs;
class PageCommands;
class PageList;
class PageLogins;
class PageZoom;
class ProgramSession;
class QPainter;
class SavedCopyOffer;
class SavedMarks;
class Session;
class TAboutBox;
class TForm2;
class TForm5;
class TForm6;
class TForm7;
class TSplashScreen;

class TForm1 : public QMainWindow,
               public TForm1Controls,
               private MainHandlers,
               private WebBrowserEvents,
               private NavigationHost,
               private SelectionEditorHost,
               private ProgramExitHost {
    Q_OBJECT
public:
    explicit TForm1(Platform platform, QWidget *parent = nullptr);
    ~TForm1() override;

    // Runs a handler body; an exception that escapes it ends the handler and reaches AppException.
    void guard(const std::function<void()> &body) { guard_.guard(body); }
    HandlerGuard &handlerGuard() { return guard_; }
    void AppException(const std::exception &error);

    // State shared with the other windows.
    LineList ListBox1;
    LineList ListBox2;
    // ConnectionOpenedFlag, where the user's files are, the switch to reading offline.
    Session &session() const;
    std::filesystem::path ProgramDirectory() const { return platform_.programDirectory; }
    // The offline search's file paths; after a search, the paths of the hits.
    PathList ListBox5;
    std::unique_ptr<FindDialog> FindDialog1;

    WebBrowser &WebBrowser1() const { return *browser_; }
    CatalogueTree &catalogueTree() { return *tree_; }
    Navigation &navigation() { return *navigation_; }
    // The main window's parts the selection editor uses.
    SelectionEditor::Roles selectionEditorRoles();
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
    // The archive window, once its command opened it.
    ArchiveWindow *archiveWindow() const { return archive_.get(); }
    // The tree's marks of the papers with saved copies.
    SavedMarks &savedMarks() { return *savedMarks_; }

    // A command's tool button and menu items, made from the command table.
    CommandPair command(MainCommand command) const { return commands_.command(command); }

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

    // The command table's handlers (MainHandlers), named after their controls.
    void SpeedButton3Click() override;
    void AnzeigederSeite1Click() override;
    void AnzeigederSeite2Click() override;
    void SpeedButton1Click() override;
    void Zurck1Seite1Click() override;
    void SpeedButton4Click() override;
    void Vor1Seite1Click() override;
    void SpeedButton7Click() override;
    void AbbruchderAnzeige1Click() override;
    void SpeedButton2Click() override;
    void Neuladen1Click() override;
    void SpeedButton5Click() override;
    void Neustart1Click() override;
    void SpeedButton12Click() override;
    void Zeitungsauswahl1Click() override;
    void SpeedButton16Click() override;
    void SuchenaufderSeite1Click() override;
    void SpeedButton11Click() override;
    void Seitedrucken1Click() override;
    void SpeedButton18Click() override;
    void Seitekopieren1Click() override;
    void SpeedButton13Click() override;
    void AlleLinksderSeite1Click() override;
    void SpeedButton14Click() override;
    void AlleEmailadressenderSeite1Click() override;
    void SpeedButton6Click() override;
    void Seitedownloaden1Click() override;
    void SpeedButton8Click() override;
    void Offlineseitenlesen1Click() override;
    void archiveClick() override;
    void SpeedButton17Click() override;
    void SucheninDownloadseiten1Click() override;
    void SpeedButton10Click() override;
    void Ende1Click() override;
    void SpeedButton15Click() override;
    void Onlineverbindungtrennen1Click() override;
    void SpeedButton9Click() override;
    void Hilfe2Click() override;
    void Programmautor1Click() override;
    void TitelseitenderAuswahlspeichern1Click() override;
    void zoomInClick() override;
    void zoomOutClick() override;
    void zoomResetClick() override;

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
    void makeRoles();
    void makeSubsystems();
    void connectCommands();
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

    // NavigationHost
    void closeListButtons() override;
    void collapseCatalogue() override;
    void paperNotReached(const QString &pathText) override;
    // SelectionEditorHost
    const LineList &activeCatalogue() const override { return ListBox1; }
    const LineList &fullCatalogue() const override { return ListBox2; }
    void reloadCatalogue() override;
    // ProgramExitHost
    void showExitQuestion() override;
    void endProgram() override;

    PageList &linkList() const;
    PageList &mailList() const;

    Platform platform_;
    ExceptionRoute guard_;
    MainCommandControls commands_;
    std::unique_ptr<MainStatusLine> status_;
    std::unique_ptr<MainMessages> messages_;
    std::unique_ptr<ChosenPaperFields> paper_;
    std::unique_ptr<MainBrowserFocus> focus_;
    std::unique_ptr<ProgramSession> session_;
    FormSurface *surface_ = nullptr;
    // Outlives the browser, whose open page dialog answers through it.
    std::unique_ptr<PageDialogs> pageDialogs_;
    std::unique_ptr<WebBrowser> browser_;
    std::unique_ptr<CatalogueTree> tree_;
    std::unique_ptr<SavedMarks> savedMarks_;
    std::unique_ptr<SavedCopyOffer> copyOffer_;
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
    // Made when first opened; goes first, as it reads the browser and the roles.
    std::unique_ptr<ArchiveWindow> archive_;
    qint64 splashShownAt_ = 0;
    int treeWidth_ = 218;
    bool shown_ = false;
};
