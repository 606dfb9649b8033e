// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"

#include <QTimer>

#include <fstream>

void FakeDialogs::showMessage(QWidget *parent, const QString &text)
{
    messages << text;
    messageOwners << parent;
    if (quitRequest && quitRequest->requested())
        messagesAfterQuit << text;
    if (onMessage)
        onMessage(text);
}

bool FakeDialogs::askYesNo(QWidget *, const QString &text)
{
    questions << text;
    return !answers.isEmpty() && answers.takeFirst();
}

QString FakeDialogs::executeOpen(QWidget *, const OpenFileDialog &dialog)
{
    openDialogs << dialog;
    return openChoices.isEmpty() ? QString() : openChoices.takeFirst();
}

QString FakeDialogs::executeSave(QWidget *, const SaveFileDialog &dialog)
{
    saveDialogs << dialog;
    return saveChoices.isEmpty() ? QString() : saveChoices.takeFirst();
}

std::optional<LoginCredentials> FakeDialogs::askLogin(QWidget *, const LoginDialog &dialog)
{
    loginDialogs << dialog;
    return loginAnswers.isEmpty() ? std::nullopt : loginAnswers.takeFirst();
}

std::unique_ptr<FindDialog> FakeDialogs::createFindDialog(QWidget *)
{
    auto dialog = std::make_unique<FakeFindDialog>();
    findDialog = dialog.get();
    return dialog;
}

PageDialogAnswer pageAnswer(bool accepted, const QString &text, bool silence)
{
    PageDialogAnswer given;
    given.accepted = accepted;
    given.text = text;
    given.silence = silence;
    return given;
}

namespace {

class FakeOpenPageDialog : public OpenPageDialog {
public:
    explicit FakeOpenPageDialog(FakeDialogs &dialogs)
        : dialogs_(dialogs)
    {
    }
    ~FakeOpenPageDialog() override
    {
        if (dialogs_.openPageReply)
            ++dialogs_.pageDialogsClosed;
        dialogs_.openPageReply = nullptr;
    }

private:
    FakeDialogs &dialogs_;
};

} // namespace

std::unique_ptr<OpenPageDialog> FakeDialogs::openPageDialog(
    QWidget *, const PageDialogRequest &request, PageDialogReply reply)
{
    pageDialogs << request;
    openPageReply = std::move(reply);
    auto handle = std::make_unique<FakeOpenPageDialog>(*this);
    if (!pageAnswers.isEmpty()) {
        const PageDialogAnswer answer = pageAnswers.takeFirst();
        const int index = int(pageDialogs.size());
        QTimer::singleShot(0, [this, answer, index, living = std::weak_ptr<bool>(alive)] {
            if (!living.expired() && index == pageDialogs.size())
                answerPageDialog(answer);
        });
    }
    return handle;
}

bool FakeDialogs::answerPageDialog(const PageDialogAnswer &answer)
{
    if (!openPageReply)
        return false;
    const PageDialogReply reply = std::exchange(openPageReply, nullptr);
    reply(answer);
    return true;
}

void FakeFindDialog::Execute()
{
    calls << QStringLiteral("Execute");
    open = true;
}

void FakeFindDialog::CloseDialog()
{
    calls << QStringLiteral("CloseDialog");
    open = false;
}

void FakeFindDialog::find(const QString &typed)
{
    text = typed.left(MaxTextLength);
    if (OnFind)
        OnFind();
}

void FakeShell::startProgram(const std::filesystem::path &program, const QStringList &arguments, ShowMode mode)
{
    programs.push_back(program);
    calls << QStringLiteral("start %1 [%2]%3")
                 .arg(QString::fromStdString(program.string()), arguments.join(u' '),
                     mode == ShowMode::Maximized ? QStringLiteral(" maximized") : QString());
}

void FakeDialUp::InternetAutodial(unsigned flags, QWidget *owner)
{
    calls << QStringLiteral("InternetAutodial %1 %2").arg(flags).arg(owner ? "window" : "none");
}

void FakeDialUp::InternetAutodialHangup(unsigned reserved)
{
    calls << QStringLiteral("InternetAutodialHangup %1").arg(reserved);
}

bool FakeKeystrokes::SendKeys(const QString &keys, bool wait)
{
    calls << QStringLiteral("SendKeys %1 %2").arg(keys, wait ? "true" : "false");
    return true;
}

FakeProgram::FakeProgram()
{
    dialogs->quitRequest = quitRequest;
    writeFile("LRhlp1.exe");
    writeFile("LRhlp2.exe");
}

std::filesystem::path FakeProgram::directory() const
{
    return folder_.path().toStdString();
}

void FakeProgram::remove(const char *name) const
{
    std::filesystem::remove_all(file(name));
}

void FakeProgram::writeFile(const char *name, const std::string &content) const
{
    std::ofstream out(file(name), std::ios::binary);
    out << content;
}

void FakeProgram::makeOfflineStore() const
{
    std::filesystem::create_directory(file("offline"));
}

Platform FakeProgram::platform()
{
    Platform platform;
    platform.createBrowser = [this](QWidget *parent) {
        auto fake = std::make_unique<FakeWebBrowser>(parent);
        browser = fake.get();
        return fake;
    };
    platform.dialUp = dialUp;
    platform.shell = shell;
    platform.dialogs = dialogs;
    platform.clock = clock;
    platform.quitRequest = quitRequest;
    platform.keystrokes = keystrokes;
    platform.programDirectory = directory();
    platform.userFolders = userFolders;
    platform.settings = settings;
    platform.trash = trash;
    return platform;
}
