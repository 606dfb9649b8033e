// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathText.h"

#include <QByteArray>
#include <QFile>

QString displayText(const std::filesystem::path &path)
{
    return QFile::decodeName(path.c_str());
}

bool displaysExactly(const std::filesystem::path &path)
{
    // A name byte 0xFF decodes to U+FFFD, which encodes as the three bytes EF BF BD, so the
    // comparison fails.
    return pathOfText(displayText(path)).native() == path.native();
}

std::filesystem::path pathOfText(const QString &text)
{
    return QFile::encodeName(text).toStdString();
}

QString fileAddress(const std::filesystem::path &path)
{
    const QByteArray bytes(path.native().data(), static_cast<qsizetype>(path.native().size()));
    // The raw bytes are encoded without passing through text, so 0xFF becomes %FF.
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
}
