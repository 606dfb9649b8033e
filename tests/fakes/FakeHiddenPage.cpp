// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHiddenPage.h"

#include <QTimer>

#include <algorithm>
#include <fstream>

FakeHiddenPage::FakeHiddenPage(FakeHiddenPages &pages)
    : pages_(pages)
{
    pages_.alive.push_back(this);
    pages_.mostAlive = std::max(pages_.mostAlive, static_cast<int>(pages_.alive.size()));
}

FakeHiddenPage::~FakeHiddenPage()
{
    pages_.alive.erase(std::find(pages_.alive.begin(), pages_.alive.end(), this));
}

void FakeHiddenPage::save(const QString &address_, const std::filesystem::path &folder_, const Limits &limits_,
    NameForTitle nameFor_, Done done)
{
    address = address_;
    folder = folder_;
    limits = limits_;
    nameFor = std::move(nameFor_);
    done_ = std::move(done);
    pages_.addresses << address;
    if (pages_.outcomes.contains(address)) {
        const Outcome outcome = pages_.outcomes.value(address);
        QTimer::singleShot(0, this, [this, outcome] { end(outcome); });
    }
}

void FakeHiddenPage::cancel()
{
    QTimer::singleShot(0, this, [this] { end(Outcome::Cancelled); });
}

void FakeHiddenPage::end(Outcome outcome)
{
    if (!done_)
        return;
    std::filesystem::path file;
    if (outcome == Outcome::Saved) {
        const QString name = nameFor(pages_.titles.value(address, QStringLiteral("Seite")));
        file = folder / name.toStdString();
        const std::string base = file.stem().string();
        std::filesystem::create_directories(folder / (base + "_files"));
        std::ofstream(folder / (base + "_files") / "bild.png") << address.toStdString();
        std::ofstream(file) << "<img src=\"" << base << "_files/bild.png\">" << address.toStdString();
    }
    const Done done = std::exchange(done_, nullptr);
    done({ outcome, file });
}

std::unique_ptr<HiddenPage> FakeHiddenPages::create()
{
    if (!offered)
        return nullptr;
    return std::make_unique<FakeHiddenPage>(*this);
}
