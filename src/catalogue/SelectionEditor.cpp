// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectionEditor.h"

#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "roles/ChosenPaper.h"

#include <QString>

#include <utility>

namespace {

const QString NothingTicked = QStringLiteral("Keine Zeitungen markiert - Speichern abgebrochen...");
const QString OverwriteQuestion = QStringLiteral("Alte - schon vorhandene - persönliche Datei überschreiben?");
const QString Saved = QStringLiteral("Neue persönliche Zeitungsdatei erzeugt...");
const QString DeleteQuestion = QStringLiteral("Ihre persönliche Zeitungsauswahl löschen?!");
const char *const HelpProgram = "LRhlp2.exe";

} // namespace

SelectionEditor::SelectionEditor(std::filesystem::path programDirectory, UserFiles userFiles, Roles roles,
    Dialogs &dialogs, Shell &shell, QWidget *dialogParent)
    : programDirectory_(std::move(programDirectory))
    , userFiles_(std::move(userFiles))
    , roles_(roles)
    , dialogs_(dialogs)
    , shell_(shell)
    , dialogParent_(dialogParent)
    , open_([](const std::filesystem::path &file) { return std::fopen(file.c_str(), "wb"); })
{
}

std::filesystem::path SelectionEditor::personalCatalogue() const
{
    return userFiles_.personalCatalogue();
}

bool SelectionEditor::personalCatalogueExists() const
{
    return CatalogueFile::exists(personalCatalogue());
}

void SelectionEditor::open()
{
    selection_.open(roles_.catalogue.activeCatalogue().lines(), roles_.catalogue.fullCatalogue().lines());
}

bool SelectionEditor::save()
{
    if (!selection_.anyTicked()) {
        dialogs_.showMessage(dialogParent_, NothingTicked);
        return false;
    }
    if (personalCatalogueExists() && !dialogs_.askYesNo(dialogParent_, OverwriteQuestion))
        return false;
    // The full catalogue as loaded: beside a personal one, or else the active one.
    const LineList &source = fullCatalogueOf(roles_.catalogue.activeCatalogue(), roles_.catalogue.fullCatalogue());
    userFiles_.makeFolder();
    CatalogueFile::write(personalCatalogue(), selection_.chosenLines(source.lines()), open_);
    dialogs_.showMessage(dialogParent_, Saved);
    reload();
    return true;
}

bool SelectionEditor::deletePersonalCatalogue()
{
    if (!personalCatalogueExists() || !dialogs_.askYesNo(dialogParent_, DeleteQuestion))
        return false;
    std::error_code ignored;
    std::filesystem::remove(personalCatalogue(), ignored);
    reload();
    selection_.clear();
    return true;
}

void SelectionEditor::showHelp()
{
    shell_.startProgram(programDirectory_ / HelpProgram, {}, Shell::ShowMode::Maximized);
}

void SelectionEditor::reload()
{
    roles_.catalogue.reloadCatalogue();
    roles_.paper.resetPathText();
}
