// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtDialogs.h"

#include "LoginBox.h"
#include "PageDialogPanel.h"
#include "QtFindDialog.h"
#include "platform/PathText.h"
#include "platform/ProgramFiles.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

// The program breaks its lines with LF CR; a message box wants one line break for the pair.
QString displayText(QString text)
{
    return text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

void activateOwner(QWidget *parent)
{
    if (parent)
        parent->window()->activateWindow();
}

// Qt's file dialog shows a name that is no valid UTF-8 with U+FFFD and would then refuse it as missing. This
// one takes it when exactly one file on disk shows as the chosen text, and gives its file: address, which
// names the bytes.
class OpenFileBox : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    QString chosen() const { return address_.isEmpty() ? selectedFiles().value(0) : address_; }

protected:
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo::exists(files.constFirst())) {
            const std::optional<std::filesystem::path> file = nativePathOf(files.constFirst());
            std::error_code error;
            if (file && std::filesystem::is_regular_file(*file, error)) {
                address_ = fileAddress(*file);
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QString address_;
};

} // namespace

QtDialogs::QtDialogs(std::shared_ptr<QuitRequest> quitRequest)
    : quitRequest_(std::move(quitRequest))
{
}

void QtDialogs::showMessage(QWidget *parent, const QString &text)
{
    // After a quit request a message box would close at once; showing none is the same to the user.
    if (quitRequest_ && quitRequest_->requested())
        return;
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), displayText(text),
        QMessageBox::Ok, parent);
    box.exec();
    activateOwner(parent);
}

bool QtDialogs::askYesNo(QWidget *parent, const QString &text)
{
    // After a quit request the box would close at once, which answers No.
    if (quitRequest_ && quitRequest_->requested())
        return false;
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), displayText(text),
        QMessageBox::Yes | QMessageBox::No, parent);
    const int answer = box.exec();
    activateOwner(parent);
    return answer == QMessageBox::Yes;
}

QString QtDialogs::executeOpen(QWidget *parent, const OpenFileDialog &dialog)
{
    if (quitRequest_ && quitRequest_->requested())
        return {};
    // Qt's own dialog, so that its texts follow the program's German translation on every desktop.
    OpenFileBox box(parent, dialog.Title, dialog.InitialDir);
    box.setObjectName(QStringLiteral("OpenDialog1"));
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter &filter : dialog.Filters)
        filters << QStringLiteral("%1 (%2)").arg(filter.label, filter.patterns.join(u' '));
    box.setNameFilters(filters);
    const bool chosen = box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty();
    activateOwner(parent);
    return chosen ? box.chosen() : QString();
}

QString QtDialogs::executeSave(QWidget *parent, const SaveFileDialog &dialog)
{
    if (quitRequest_ && quitRequest_->requested())
        return {};
    QFileDialog box(parent, dialog.title);
    box.setObjectName(QStringLiteral("SaveDialog"));
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    const QFileInfo proposed(dialog.proposedPath);
    box.setDirectory(proposed.absolutePath());
    box.selectFile(proposed.fileName());
    const bool chosen = box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty();
    activateOwner(parent);
    return chosen ? box.selectedFiles().constFirst() : QString();
}

std::optional<LoginCredentials> QtDialogs::askLogin(QWidget *parent, const LoginDialog &dialog)
{
    if (quitRequest_ && quitRequest_->requested())
        return std::nullopt;
    LoginBox box(parent, dialog);
    const bool confirmed = box.exec() == QDialog::Accepted;
    activateOwner(parent);
    if (!confirmed)
        return std::nullopt;
    return box.credentials();
}

std::unique_ptr<FindDialog> QtDialogs::createFindDialog(QWidget *parent)
{
    return std::make_unique<QtFindDialog>(parent);
}

std::unique_ptr<OpenPageDialog> QtDialogs::openPageDialog(
    QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply)
{
    // After a quit request the dialog would close at once, unanswered.
    if (!browserView || (quitRequest_ && quitRequest_->requested())) {
        reply(PageDialogAnswer());
        return nullptr;
    }
    return PageDialogPanel::open(browserView, request, std::move(reply));
}
