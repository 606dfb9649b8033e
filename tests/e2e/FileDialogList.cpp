// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialogList.h"

#include <QAbstractItemView>
#include <QFileDialog>

QAbstractItemView *listedFolder(QFileDialog &box)
{
    auto *list = box.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!list || !list->model() || list->model()->rowCount(list->rootIndex()) == 0)
        return nullptr;
    return list;
}

QStringList listedNames(QFileDialog &box)
{
    QStringList names;
    QAbstractItemView *list = listedFolder(box);
    if (!list)
        return names;
    const QModelIndex folder = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(folder); ++row)
        names << list->model()->index(row, 0, folder).data().toString();
    names.sort();
    return names;
}
