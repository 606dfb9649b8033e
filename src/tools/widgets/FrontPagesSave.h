// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command "Titelseiten der Auswahl speichern": saves the front page of every newspaper of the personal
// selection, or else of every newspaper below the node chosen in the catalogue tree, into the offline store
// exactly where and under the name the download of that page would choose, without asking anything. The
// pages load unseen, a fixed number at a time, each released after its paper; a window shows the progress
// and can stop it, and a summary names every paper's outcome at the end. The rule "nur die letzten N Tage
// behalten", when set, then trims the papers just saved, and the summary says what went to the trash.

#include "FrontPagesProgress.h"
#include "platform/HiddenPage.h"
#include "tools/FrontPageBatch.h"

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <map>
#include <memory>

class Clock;
class CopyWorkFolder;
class DialUp;
class CommandStates;
class Messages;
class Session;
class Trash;
class UserSettings;
class LineList;
class QTreeWidget;
class WebBrowser;

class FrontPagesSave : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultPagesAtOnce = 4;

    // ListBox1 holds the catalogue shown; ListBox2 is filled only while a personal selection is active.
    // The main window's parts the command uses.
    struct Roles {
        Session &session;
        CommandStates &commands;
        Messages &messages;
    };

    FrontPagesSave(QTreeWidget *TreeView1, const LineList &ListBox1, const LineList &ListBox2, WebBrowser &browser,
        DialUp &dialUp, Clock &clock, Trash &trash, const UserSettings &settings, QWidget *window, Roles roles);
    ~FrontPagesSave() override;

    // Starts the saving, or brings its window forward while it runs. Without papers to save it only says
    // what to choose.
    void saveFrontPages();
    // Stops every page at once; the summary follows.
    void cancel();
    bool isRunning() const { return batch_ != nullptr; }

    void setLimits(const HiddenPage::Limits &limits) { limits_ = limits; }
    void setPagesAtOnce(int count) { pagesAtOnce_ = count; }
    // The progress window while the saving runs, else null.
    FrontPagesProgress *progressWindow() const { return progress_; }

signals:
    // A paper's front page was placed into its folder of the store; pathText is its tree path.
    void copySaved(const QString &pathText);

private:
    struct Running;

    std::vector<FrontPage> chosenPapers() const;
    void startNext();
    void startPaper(std::size_t index);
    void paperDone(std::size_t index, const HiddenPage::Result &result);
    void showProgress();
    void end();

    QTreeWidget *TreeView1_;
    const LineList &ListBox1_;
    const LineList &ListBox2_;
    WebBrowser &browser_;
    DialUp &dialUp_;
    Clock &clock_;
    Trash &trash_;
    const UserSettings &settings_;
    QWidget *window_;
    Roles roles_;
    HiddenPage::Limits limits_;
    int pagesAtOnce_ = defaultPagesAtOnce;

    std::unique_ptr<FrontPageBatch> batch_;
    std::map<std::size_t, std::unique_ptr<Running>> running_;
    bool cancelled_ = false;
    // The page folders of the papers saved in this run, for the rule that keeps only the last days.
    std::vector<std::filesystem::path> savedFolders_;
    QPointer<FrontPagesProgress> progress_;
};
