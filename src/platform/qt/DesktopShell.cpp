#include "DesktopShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

void DesktopShell::openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void DesktopShell::startProgram(const QString &program, const QStringList &arguments, ShowMode mode)
{
    QStringList all = arguments;
    if (mode == ShowMode::Maximized)
        all.prepend(QStringLiteral("--maximized"));
    QProcess::startDetached(program, all);
}
