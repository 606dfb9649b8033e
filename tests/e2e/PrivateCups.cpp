// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateCups.h"

#include "EventWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cups/cups.h>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PrivateCups::PrivateCups(Printers printers)
{
    if (geteuid() != 0) {
        error_ = QStringLiteral("a private CUPS scheduler with cups-pdf needs root");
        return;
    }
    if (!start())
        return;
    if (printers == Printers::CupsPdf && !addCupsPdfPrinter())
        error_ = QStringLiteral("the cups-pdf printer could not be set up");
}

PrivateCups::~PrivateCups()
{
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000))
            cupsd_.kill();
        cupsd_.waitForFinished(2000);
    }
    if (!cupsPdfConfig_.isEmpty())
        QFile::remove(cupsPdfConfig_);
}

// cups-pdf reads the settings of the instance named in the device address from /etc/cups/cups-pdf-NAME.conf;
// the instance writes into the temporary folder.
bool PrivateCups::addCupsPdfPrinter()
{
    const QString instance = QStringLiteral("lesarium-test-%1").arg(QCoreApplication::applicationPid());
    const QString config = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(instance);
    if (!QDir(printedFolder()).mkpath(QStringLiteral("."))
        || !writeFile(config, QStringLiteral("Out %1\n").arg(printedFolder())))
        return false;
    cupsPdfConfig_ = config;
    return run(QStringLiteral("lpadmin"),
               { "-p", PrinterName, "-v", QStringLiteral("cups-pdf:/%1").arg(instance), "-E", "-m",
                   "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd" })
        && run(QStringLiteral("lpadmin"), { "-d", PrinterName });
}

bool PrivateCups::start()
{
    const QString root = folder_.path();
    // The scheduler's filters run as the user lp and read the documents below this folder.
    QFile::setPermissions(root,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const char *sub : { "ppd", "spool", "spool/tmp", "cache", "state", "log" })
        QDir(root).mkpath(QString::fromLatin1(sub));
    const QString socket = root + QStringLiteral("/cups.sock");
    const bool written = writeFile(root + QStringLiteral("/cupsd.conf"),
                             QStringLiteral("Listen %1\nLogLevel warn\nPreserveJobFiles Yes\nWebInterface No\n"
                                            "Browsing No\n<Location />\n  Order allow,deny\n  Allow all\n"
                                            "</Location>\n")
                                 .arg(socket))
        && writeFile(root + QStringLiteral("/cups-files.conf"),
            QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                           "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                           "PageLog %1/log/page_log\n")
                .arg(root));
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), { QStringLiteral("/usr/sbin") });
    if (!written || cupsd.isEmpty()) {
        error_ = QStringLiteral("cupsd is missing (scripts/install-deps.sh installs it)");
        return false;
    }
    qputenv("CUPS_SERVER", socket.toUtf8());
    cupsSetServer(nullptr); // libcups keeps the server it first used; the next calls read CUPS_SERVER again
    cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
    cupsd_.start(
        cupsd, { "-f", "-c", root + QStringLiteral("/cupsd.conf"), "-s", root + QStringLiteral("/cups-files.conf") });
    const bool running = waitUntil(
        [&] {
            return cupsd_.state() == QProcess::Running && QFileInfo::exists(socket)
                && run(QStringLiteral("lpstat"), { "-r" });
        },
        10000);
    if (!running)
        error_ = QStringLiteral("the private CUPS scheduler did not start");
    return running;
}

bool PrivateCups::run(const QString &program, const QStringList &arguments, QString *output) const
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PrivateCups::setDefaultPaper(const QString &pageSize, const QString &media)
{
    // The driver's page size and the printer's media default, as a printer set-up dialog changes both.
    return run(QStringLiteral("lpadmin"),
        { "-p", PrinterName, "-o", QStringLiteral("PageSize=%1").arg(pageSize), "-o",
            QStringLiteral("media-default=%1").arg(media) });
}

bool PrivateCups::rejectJobs()
{
    return run(QStringLiteral("cupsreject"), { PrinterName });
}

QStringList PrivateCups::spooledDocuments() const
{
    const QDir spool(folder_.path() + QStringLiteral("/spool"));
    QStringList documents;
    for (const QString &name : spool.entryList({ QStringLiteral("d*") }, QDir::Files, QDir::Name))
        documents << spool.filePath(name);
    return documents;
}

bool PrivateCups::waitForJobsDone(int timeoutMs) const
{
    return waitUntil(
        [this] {
            QString jobs;
            return run(QStringLiteral("lpstat"), { "-o" }, &jobs) && jobs.trimmed().isEmpty();
        },
        timeoutMs);
}

QString PrivateCups::printedFolder() const
{
    return folder_.path() + QStringLiteral("/printed");
}

QStringList PrivateCups::printedFiles() const
{
    const QDir folder(printedFolder());
    QStringList files;
    for (const QString &name : folder.entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}
