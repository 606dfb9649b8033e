// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform for window tests: a fake browser, recording dialogs, shell, dial-up and trash, an instant clock,
// and a program folder of its own in a temporary directory.

#include "FakeTrash.h"
#include "FakeUserSettings.h"
#include "FakeWebBrowser.h"
#include "QtPrinting.h"
#include "platform/Platform.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <vector>

// A find dialog the test types into: find() sets the text and presses the find button.
class FakeFindDialog : public FindDialog {
public:
    void Execute() override;
    void CloseDialog() override;
    bool isOpen() const override { return open; }
    QString FindText() const override { return text; }
    void find(const QString &typed);

    QString text;
    bool open = false;
    // "Execute" and "CloseDialog", in order.
    QStringList calls;
};

// The reader's answer to a page dialog: accepted or not, the text typed, the tick that silences the page.
PageDialogAnswer pageAnswer(bool accepted, const QString &text = {}, bool silence = false);

class FakeDialogs : public Dialogs {
public:
    void showMessage(QWidget *parent, const QString &text) override;
    // Records the question and gives the next scripted answer; No once the script has run out.
    bool askYesNo(QWidget *parent, const QString &text) override;
    // Records the dialog and answers with the next scripted choice (cancelled when none is left).
    QString executeOpen(QWidget *parent, const OpenFileDialog &dialog) override;
    // Records the dialog and answers with the next scripted choice (cancelled when none is left).
    QString executeSave(QWidget *parent, const SaveFileDialog &dialog) override;
    // Records the dialog and gives the next scripted answer (cancelled when none is left).
    std::optional<LoginCredentials> askLogin(QWidget *parent, const LoginDialog &dialog) override;
    std::unique_ptr<FindDialog> createFindDialog(QWidget *parent) override;
    // Records the page dialog; answers it with the next scripted answer from the event loop, or leaves it open
    // for the test (answerPageDialog) or the program to close.
    std::unique_ptr<OpenPageDialog> openPageDialog(
        QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply) override;
    // Answers the open page dialog as the reader would; false when none is open.
    bool answerPageDialog(const PageDialogAnswer &answer);
    bool pageDialogOpen() const { return static_cast<bool>(openPageReply); }

    QStringList messages;
    // The window each message was shown over, in the same order.
    QList<QWidget *> messageOwners;
    // Called with each message as it is shown, when set.
    std::function<void(const QString &)> onMessage;
    QStringList questions;
    QList<bool> answers;
    // Messages that came after a quit request: a real message box would have closed at once.
    QStringList messagesAfterQuit;
    std::shared_ptr<QuitRequest> quitRequest;
    QList<OpenFileDialog> openDialogs;
    QStringList openChoices;
    QList<PageDialogRequest> pageDialogs;
    QList<PageDialogAnswer> pageAnswers;
    // Page dialogs the program closed before they were answered.
    int pageDialogsClosed = 0;
    PageDialogReply openPageReply;
    // Expires with these dialogs, so that a scripted answer still pending then is dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    QList<SaveFileDialog> saveDialogs;
    QStringList saveChoices;
    QList<LoginDialog> loginDialogs;
    QList<std::optional<LoginCredentials>> loginAnswers;
    // The find dialog made last.
    FakeFindDialog *findDialog = nullptr;
};

class FakeShell : public Shell {
public:
    void openAddress(const QString &address) override { calls << QStringLiteral("open ") + address; }
    // Records "start <program as text> [<arguments>]", followed by " maximized" for a maximised start.
    void startProgram(const std::filesystem::path &program, const QStringList &arguments, ShowMode mode) override;
    QStringList calls;
    // The programs started, with their bytes as they were handed over.
    std::vector<std::filesystem::path> programs;
};

class FakeDialUp : public DialUp {
public:
    void InternetAutodial(unsigned flags, QWidget *owner) override;
    void InternetAutodialHangup(unsigned reserved) override;
    QStringList calls;
};

// Its steady time moves only when a test moves it or something sleeps.
class FakeClock : public Clock {
public:
    QDate today() const override { return date; }
    void sleep(int milliseconds) override
    {
        sleeps << milliseconds;
        now += milliseconds;
    }
    qint64 steadyMilliseconds() const override { return now; }
    QDate date { 2008, 3, 14 };
    QList<int> sleeps;
    qint64 now = 0;
};

// Records each key string as "SendKeys <keys> <wait>".
class FakeKeystrokes : public Keystrokes {
public:
    bool SendKeys(const QString &keys, bool wait) override;
    QStringList calls;
};

// The rule's view of the system as the test sets it: the program folder writable or not, and a data folder of
// the test's own in a temporary directory (the XDG_DATA_HOME of the run), with a config folder inside.
class FakeUserFolders : public UserFolders {
public:
    bool canWrite(const std::filesystem::path &) const override { return programFolderWritable; }
    std::filesystem::path dataHome() const override { return home.path().toStdString(); }
    std::filesystem::path configHome() const override { return dataHome() / "config"; }
    bool programFolderWritable = true;
    QTemporaryDir home;
};

// A program folder with the help programs and, unless told otherwise, a small catalogue.
class FakeProgram {
public:
    FakeProgram();

    std::filesystem::path directory() const;
    std::filesystem::path file(const char *name) const { return directory() / name; }
    void remove(const char *name) const;
    void writeFile(const char *name, const std::string &content = {}) const;
    void makeOfflineStore() const;

    Platform platform();

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeShell> shell = std::make_shared<FakeShell>();
    std::shared_ptr<FakeDialUp> dialUp = std::make_shared<FakeDialUp>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<QuitRequest> quitRequest = std::make_shared<QuitRequest>();
    std::shared_ptr<FakeKeystrokes> keystrokes = std::make_shared<FakeKeystrokes>();
    std::shared_ptr<FakeUserFolders> userFolders = std::make_shared<FakeUserFolders>();
    std::shared_ptr<FakeUserSettings> settings = std::make_shared<FakeUserSettings>();
    std::shared_ptr<FakeTrash> trash = std::make_shared<FakeTrash>();
    // The user's folder when the program folder cannot be written: "lesarium" in the test's data folder.
    std::filesystem::path dataFolder() const { return userFolders->dataHome() / "lesarium"; }
    // The browser the last platform() made, once a window asked for it.
    FakeWebBrowser *browser = nullptr;

private:
    QTemporaryDir folder_;
};
