// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a benchmark hands a catalogue tree of its own: the main window's parts the tree changes, of which only
// the messages are worth seeing, and three plain pictures.

#include "roles/ChosenPaper.h"
#include "roles/CommandStates.h"
#include "roles/Messages.h"

#include <QIcon>
#include <QPixmap>

#include <array>
#include <cstdio>

class QuietHost : public ChosenPaper, public CommandStates, public Messages {
public:
    QString pathText() const override { return {}; }
    void setPathText(const QString &) override { }
    void resetPathText() override { }
    QString address() const override { return {}; }
    void setAddress(const QString &) override { }
    void setCommandEnabled(MainCommand, bool) override { }
    void setCommandLook(MainCommand, bool, const QString &) override { }
    void inform(QWidget *, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

inline std::array<QIcon, 3> plainTreePictures()
{
    std::array<QIcon, 3> icons;
    const Qt::GlobalColor colors[] = { Qt::blue, Qt::darkGray, Qt::white };
    for (std::size_t i = 0; i < icons.size(); ++i) {
        QPixmap pixmap(16, 16);
        pixmap.fill(colors[i]);
        icons[i] = QIcon(pixmap);
    }
    return icons;
}
