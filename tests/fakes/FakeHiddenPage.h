// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unseen pages for the window tests: each records what it was asked to load and ends as the test says,
// when the test says; a saved page writes a small page file and the folder of its parts.

#include "platform/HiddenPage.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class FakeHiddenPages;

class FakeHiddenPage : public QObject, public HiddenPage {
public:
    explicit FakeHiddenPage(FakeHiddenPages &pages);
    ~FakeHiddenPage() override;
    void save(const QString &address, const std::filesystem::path &folder, const Limits &limits, NameForTitle nameFor,
        Done done) override;
    void cancel() override;

    // Ends the page: Saved writes its copy first.
    void end(Outcome outcome);

    QString address;
    std::filesystem::path folder;
    Limits limits;
    NameForTitle nameFor;

private:
    FakeHiddenPages &pages_;
    Done done_;
};

// Every unseen page the browser made, alive or released.
class FakeHiddenPages : public QObject {
public:
    std::unique_ptr<HiddenPage> create();

    // Pages alive now, in the order they were made.
    std::vector<FakeHiddenPage *> alive;
    QStringList addresses;
    int mostAlive = 0;
    // The page's title by address; a page not listed has "Seite".
    QMap<QString, QString> titles;
    // The outcome a page ends with at once when it starts; a page not listed waits for the test.
    QMap<QString, HiddenPage::Outcome> outcomes;
    // Whether the browser offers unseen pages at all; without them create gives null.
    bool offered = true;
};
