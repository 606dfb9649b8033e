// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUp.h"

#include "platform/ProgramFiles.h"

namespace StartUp {

// Nothing is shown or ended here; the caller gets the texts with their endsProgram flags. With
// both help programs and both catalogues missing the list holds three messages, flagged true,
// true, false; with all files present it is empty.
std::vector<Message> checkProgramFiles(const std::filesystem::path &programDirectory, const UserFiles &userFiles)
{
    std::vector<Message> messages;
    for (const char *helpProgram : { "LRhlp1.exe", "LRhlp2.exe" }) {
        if (!fileExists(programDirectory / helpProgram)) {
            messages.push_back({ QStringLiteral("Die Hilfedatei %1 fehlt\n\rim Programmverzeichnis...")
                                     .arg(QString::fromLatin1(helpProgram)),
                true });
        }
    }
    // Checked even after a missing help program. Either catalogue is enough, so a single message
    // covers both.
    if (!fileExists(programDirectory / "LesarDB.lrx") && !fileExists(userFiles.personalCatalogue())) {
        messages.push_back({ QStringLiteral("Die Daten für die Lesarium fehlen! Weder LesarDB.lrx\n\rnoch LesapDB.lrx "
                                            "sind im Programmverzeichnis vorhanden!\n\rMit einer Neuinstallation "
                                            "wäre das Problem behoben."),
            false });
    }
    return messages;
}

std::vector<CommandState> commandStates(bool offlineStoreExists)
{
    // Only the two offline entries depend on the argument; without a store they start disabled,
    // and enableOfflineCommands can switch them on later.
    return {
        { MainCommand::Show, false },
        { MainCommand::Download, false },
        { MainCommand::Copy, false },
        { MainCommand::Print, false },
        { MainCommand::LinkList, false },
        { MainCommand::MailList, false },
        { MainCommand::OfflineReading, offlineStoreExists },
        { MainCommand::OfflineSearch, offlineStoreExists },
    };
}

} // namespace StartUp
