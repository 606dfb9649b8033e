// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue tree's marks of the papers that have saved copies. The store is read on a worker thread, so
// that reading it never holds up the window, and the tree is marked when that is done; a copy saved meanwhile
// or later marks its paper at once.

#include "tools/BackgroundWork.h"
#include "tools/SavedDays.h"

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <stop_token>

class CatalogueTree;

class SavedMarks : public QObject {
public:
    // What the worker runs to read the store; a test may hold it up.
    using Reading = std::function<SavedDays(const std::filesystem::path &store, std::stop_token stop)>;

    SavedMarks(CatalogueTree &tree, std::filesystem::path store, QObject *parent = nullptr,
        Reading reading = &SavedDays::read);

    // Reads the whole store anew on a worker thread; the tree is marked from the event loop once it is read. A
    // reading still running is stopped first, and its result dropped.
    void readStore();
    // Copies of the paper with this tree path were saved or deleted: its folder is read again and its node marked
    // or unmarked.
    void copiesChanged(const QString &pathText);
    // The store was read since the last readStore().
    bool isRead() const { return read_; }

private:
    void take(SavedDays days);
    void markTree();

    CatalogueTree &tree_;
    std::filesystem::path store_;
    Reading reading_;
    SavedDays days_;
    // Papers changed while the store was being read: the reading may have missed their copies.
    QStringList savedMeanwhile_;
    bool read_ = false;
    // Declared last: its thread is stopped before the members its delivery uses go.
    BackgroundWork worker_;
};
