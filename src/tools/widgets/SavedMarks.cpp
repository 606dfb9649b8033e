// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedMarks.h"

#include "catalogue/widgets/CatalogueTree.h"

#include <utility>

SavedMarks::SavedMarks(CatalogueTree &tree, std::filesystem::path store, QObject *parent, Reading reading)
    : QObject(parent)
    , tree_(tree)
    , store_(std::move(store))
    , reading_(std::move(reading))
{
}

void SavedMarks::readStore()
{
    read_ = false;
    savedMeanwhile_.clear();
    worker_.start([this, store = store_, read = reading_](std::stop_token stop) -> BackgroundWork::Delivery {
        return [this, days = read(store, stop)]() { take(days); };
    });
}

void SavedMarks::copiesChanged(const QString &pathText)
{
    if (!read_) {
        savedMeanwhile_.append(pathText);
        return;
    }
    days_.reread(store_, pathText);
    markTree();
}

void SavedMarks::take(SavedDays days)
{
    days_ = std::move(days);
    for (const QString &pathText : std::as_const(savedMeanwhile_))
        days_.reread(store_, pathText);
    savedMeanwhile_.clear();
    read_ = true;
    markTree();
}

void SavedMarks::markTree()
{
    tree_.markSaved([this](const QString &pathText) { return days_.newestFor(pathText); });
}
