// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#else
#include <QProcess>
#endif

namespace {

#ifdef Q_OS_UNIX
// QProcess takes the program as text, and text cannot carry name bytes that are no valid UTF-8. So the program
// is started here from its bytes, as a grandchild that belongs to no one here and leaves no zombie behind.
// Between fork and exec only async-signal-safe calls run; everything they need is made before.
void startDetached(const std::filesystem::path &program, const QStringList &arguments)
{
    std::vector<std::string> words { program.native() };
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit().toStdString());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        return;
    if (child == 0) {
        if (fork() == 0)
            execv(argv.front(), argv.data());
        _exit(0);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
}
#else
// Elsewhere a path's native form is UTF-16, which converts to text without loss.
void startDetached(const std::filesystem::path &program, const QStringList &arguments)
{
    QProcess::startDetached(QString::fromStdWString(program.wstring()), arguments);
}
#endif

} // namespace

void DesktopShell::openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void DesktopShell::startProgram(const std::filesystem::path &program, const QStringList &arguments, ShowMode mode)
{
    QStringList all = arguments;
    if (mode == ShowMode::Maximized)
        all.prepend(QStringLiteral("--maximized"));
    startDetached(program, all);
}
