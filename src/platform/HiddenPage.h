// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page loaded where the user does not see it, to be saved complete: it loads one address, lets the page
// bring in what it defers until seen, and saves it as a page file with the folder of its parts.

#include <QString>

#include <filesystem>
#include <functional>

class HiddenPage {
public:
    enum class Outcome { Saved, NotFound, NoAnswer, NotComplete, Refused, NotWritable, Cancelled };

    struct Limits {
        // The server must begin to answer within this time,
        int answerMs = 30000;
        // the page must have loaded within this time from the start,
        int completeMs = 90000;
        // and then gets this long at most to bring in its deferred parts.
        int settleCapMs = 10000;
    };

    // What became of the page; on Saved the page file written.
    struct Result {
        Outcome outcome = Outcome::Cancelled;
        std::filesystem::path file;
    };
    using Done = std::function<void(const Result &result)>;
    // The page file's name from the page's title.
    using NameForTitle = std::function<QString(const QString &title)>;

    virtual ~HiddenPage() = default;
    // Loads the address and saves the page into the folder under the name made from its title. done comes
    // once, later, never from inside this call and not after the page is gone.
    virtual void save(const QString &address, const std::filesystem::path &folder, const Limits &limits,
        NameForTitle nameFor, Done done)
        = 0;
    // Stops everything at once; done comes with Cancelled unless it came already.
    virtual void cancel() = 0;
};
