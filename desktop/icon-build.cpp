// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon into an icon theme folder: DIR/hicolor/NxN/apps/lesarium.png for every size.

#include "app/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: icon-build ZIELORDNER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir target(QString::fromLocal8Bit(argv[1]));
    for (const int size : ProgramIcon::Sizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!target.mkpath(folder) || !ProgramIcon::image(size).save(target.filePath(folder + "/lesarium.png"))) {
            std::fprintf(stderr, "Symbol %dx%d konnte nicht geschrieben werden.\n", size, size);
            return 1;
        }
    }
    return 0;
}
