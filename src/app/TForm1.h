#pragma once
// The main window: catalogue tree beside the browser, tool bar, menu, status line and path panel.
// Each handler carries its given name and hands the work to the subsystem that owns the rule.

#include "CommandPair.h"
#include "TForm1Controls.h"
#include "browsing/PageHistory.h"
#include "catalogue/LineList.h"
#include "catalogue/widgets/CatalogueTree.h"
#include "platform/Platform.h"

#include <QMainWindow>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

class BrowserRightClickHook;
class FormSurface;
class QPainter;

class TForm1 : public QMainWindow, public TForm1Controls, private WebBrowserEvents, private CatalogueTreeHost {
    Q_OBJECT
public:
    explicit TForm1(Platform platform, QWidget *parent = nullptr);
    ~TForm1() override;

    // Runs a handler body; an exception that escapes it ends the handler and reaches AppException.
    void guard(const std::function<void()> &body);
    void AppException(const std::exception &error);

    // State shared with the other windows.
    LineList ListBox1;
    LineList ListBox2;
    PageHistory history;
    bool ConnectionOpenedFlag = false;
    std::filesystem::path ProgramDirectory() const { return platform_.programDirectory; }
    std::filesystem::path OfflineStore;

    WebBrowser &WebBrowser1() const { return *browser_; }
    CatalogueTree &catalogueTree() { return *tree_; }

    // The commands as tool button and menu item pairs.
    CommandPair showCommand() const { return { SpeedButton3, AnzeigederSeite1, AnzeigederSeite2 }; }
    CommandPair backCommand() const { return { SpeedButton1, Zurck1Seite1 }; }
    CommandPair forwardCommand() const { return { SpeedButton4, Vor1Seite1 }; }
    CommandPair stopCommand() const { return { SpeedButton7, AbbruchderAnzeige1 }; }
    CommandPair reloadCommand() const { return { SpeedButton2, Neuladen1 }; }
    CommandPair downloadCommand() const { return { SpeedButton6, Seitedownloaden1 }; }
    CommandPair copyCommand() const { return { SpeedButton18, Seitekopieren1 }; }
    CommandPair printCommand() const { return { SpeedButton11, Seitedrucken1 }; }
    CommandPair linkListCommand() const { return { SpeedButton13, AlleLinksderSeite1 }; }
    CommandPair mailListCommand() const { return { SpeedButton14, AlleEmailadressenderSeite1 }; }
    CommandPair searchOnPageCommand() const { return { SpeedButton16, SuchenaufderSeite1 }; }
    CommandPair offlineSearchCommand() const { return { SpeedButton17, SucheninDownloadseiten1 }; }
    CommandPair offlineReadingCommand() const { return { SpeedButton8, Offlineseitenlesen1 }; }

    void FormCreate();
    void FormShow();
    void FormPaint(QPainter &canvas);
    void FormDestroy();

    void Edit1Change();
    void TreeView1Change(QTreeWidgetItem *node);
    void TreeView1Expanding(QTreeWidgetItem *node);
    void TreeView1Collapsed(QTreeWidgetItem *node);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void connectHandlers();
    void layoutControls();
    void showSplashScreen();
    void checkProgramFiles();
    std::filesystem::path programFile(const char *name) const;

    // WebBrowserEvents
    void BeforeNavigate2(const QString &url) override;
    void NavigateComplete2(const QString &url) override;
    void DocumentComplete(const QString &url) override;
    void NewWindow2(const QString &url) override;

    // CatalogueTreeHost
    void setPathText(const QString &text) override;
    void setAddressText(const QString &text) override;
    void enableShow() override;
    void showMessage(const QString &text) override;

    Platform platform_;
    FormSurface *surface_ = nullptr;
    std::unique_ptr<WebBrowser> browser_;
    std::unique_ptr<CatalogueTree> tree_;
    BrowserRightClickHook *rightClickHook_ = nullptr;
    int treeWidth_ = 218;
    bool shown_ = false;
};
