// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up unit without the window: which files the checks miss, in which order their messages come and
// which of them end the program, and the commands' states with and without an offline store.

#include "program/StartUp.h"

#include <QTemporaryDir>

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

const StartUp::Message Help1 { QStringLiteral("Die Hilfedatei LRhlp1.exe fehlt\n\rim Programmverzeichnis..."), true };
const StartUp::Message Help2 { QStringLiteral("Die Hilfedatei LRhlp2.exe fehlt\n\rim Programmverzeichnis..."), true };
const StartUp::Message Catalogues { QStringLiteral("Die Daten für die Lesarium fehlen! Weder LesarDB.lrx\n\rnoch "
                                                   "LesapDB.lrx sind im Programmverzeichnis vorhanden!\n\rMit einer "
                                                   "Neuinstallation wäre das Problem behoben."),
    false };

struct CheckCase {
    const char *name;
    std::vector<std::string> files; // in the program folder
    std::vector<std::string> folders; // in the program folder, named like files
    bool personalCatalogue; // in the user's folder
    std::vector<StartUp::Message> messages;
};

const CheckCase CheckCases[] = {
    { "everything there", { "LRhlp1.exe", "LRhlp2.exe", "LesarDB.lrx" }, {}, false, {} },
    { "first help program missing", { "LRhlp2.exe", "LesarDB.lrx" }, {}, false, { Help1 } },
    { "second help program missing", { "LRhlp1.exe", "LesarDB.lrx" }, {}, false, { Help2 } },
    { "both help programs missing", { "LesarDB.lrx" }, {}, false, { Help1, Help2 } },
    { "only the personal catalogue", { "LRhlp1.exe", "LRhlp2.exe" }, {}, true, {} },
    { "no catalogue", { "LRhlp1.exe", "LRhlp2.exe" }, {}, false, { Catalogues } },
    { "nothing at all", {}, {}, false, { Help1, Help2, Catalogues } },
    { "a folder named like the help program", { "LRhlp2.exe", "LesarDB.lrx" }, { "LRhlp1.exe" }, false, { Help1 } },
    { "a folder named like the catalogue", { "LRhlp1.exe", "LRhlp2.exe" }, { "LesarDB.lrx" }, false, { Catalogues } },
};

class StartUpChecks : public testing::TestWithParam<CheckCase> { };

TEST_P(StartUpChecks, GiveTheirMessagesInOrder)
{
    const CheckCase &c = GetParam();
    QTemporaryDir temporary;
    // A program folder whose name is no valid UTF-8 is looked into by its bytes like any other.
    const std::filesystem::path program = std::filesystem::path(temporary.path().toStdString()) / "Programm-\xE4\xFF";
    const std::filesystem::path user = std::filesystem::path(temporary.path().toStdString()) / "user";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(user);
    for (const std::string &file : c.files)
        std::ofstream(program / file) << "x";
    for (const std::string &folder : c.folders)
        std::filesystem::create_directory(program / folder);
    if (c.personalCatalogue)
        std::ofstream(user / "LesapDB.lrx") << "x";

    EXPECT_EQ(StartUp::checkProgramFiles(program, UserFiles(user)), c.messages);
    std::filesystem::remove_all(program); // Qt's own removal cannot name it
}

INSTANTIATE_TEST_SUITE_P(
    ProgramFiles, StartUpChecks, testing::ValuesIn(CheckCases), [](const testing::TestParamInfo<CheckCase> &info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(StartUpStates, OfflineCommandsFollowTheStoreAndThePageCommandsAreOff)
{
    for (const bool store : { false, true }) {
        SCOPED_TRACE(store ? "with store" : "without store");
        std::set<MainCommand> on, off;
        for (const StartUp::CommandState &state : StartUp::commandStates(store))
            (state.enabled ? on : off).insert(state.command);
        const std::set<MainCommand> offline = { MainCommand::OfflineReading, MainCommand::OfflineSearch };
        EXPECT_EQ(on, store ? offline : std::set<MainCommand> {});
        for (const MainCommand page : { MainCommand::Show, MainCommand::Download, MainCommand::Copy, MainCommand::Print,
                 MainCommand::LinkList, MainCommand::MailList })
            EXPECT_TRUE(off.contains(page));
        // The commands that are always on, and those the browser's events switch, are left to the design.
        for (const MainCommand untouched : { MainCommand::Restart, MainCommand::Quit, MainCommand::SelectionEditor,
                 MainCommand::HangUp, MainCommand::Help, MainCommand::About, MainCommand::Back, MainCommand::Forward,
                 MainCommand::Stop, MainCommand::Reload, MainCommand::SearchOnPage })
            EXPECT_FALSE(on.contains(untouched) || off.contains(untouched));
    }
}

} // namespace
