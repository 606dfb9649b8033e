// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of the selection editor's commands: saving the ticked newspapers as the personal catalogue,
// deleting it, and the help program. The window shows the list and the button states.

#include "CatalogueFile.h"
#include "LineList.h"
#include "PersonalSelection.h"
#include "platform/UserFiles.h"

#include <filesystem>
#include <functional>

class ChosenPaper;
class Dialogs;
class HandlerGuard;
class Shell;
class QWidget;

// What the selection editor needs of the main window.
class SelectionEditorHost {
public:
    virtual ~SelectionEditorHost() = default;
    // The loaded catalogue: the active lines (ListBox1) and, while a personal catalogue is active, the
    // full one (ListBox2, else empty).
    virtual const LineList &activeCatalogue() const = 0;
    virtual const LineList &fullCatalogue() const = 0;
    // Loads the catalogue files again and rebuilds the tree; throws InOutError when a file is unreadable.
    virtual void reloadCatalogue() = 0;
};

class SelectionEditor {
public:
    // The main window's parts the editor uses; the guard runs each of the editor window's handlers.
    struct Roles {
        SelectionEditorHost &catalogue;
        ChosenPaper &paper;
        HandlerGuard &guard;
    };

    SelectionEditor(std::filesystem::path programDirectory, UserFiles userFiles, Roles roles, Dialogs &dialogs,
        Shell &shell, QWidget *dialogParent);

    PersonalSelection &selection() { return selection_; }
    HandlerGuard &guard() { return roles_.guard; }
    bool personalCatalogueExists() const;

    // Rebuilds the list from the main window's loaded catalogue.
    void open();
    // Asks as needed and writes the ticked newspapers as the personal catalogue, then reloads the main
    // window's catalogue. True once written; a failed write throws and leaves any earlier file as it was.
    bool save();
    // Asks, deletes the personal catalogue, reloads the main window's catalogue and unticks every item.
    // True once done; a deletion that fails is not reported (the reload still finds the file).
    bool deletePersonalCatalogue();
    // Starts the help program, maximised.
    void showHelp();

    // Where the personal catalogue's bytes go; tests put in a stream that fails.
    void setStreamOpener(CatalogueFile::StreamOpener open) { open_ = std::move(open); }

private:
    std::filesystem::path personalCatalogue() const;
    void reload();

    std::filesystem::path programDirectory_;
    UserFiles userFiles_;
    Roles roles_;
    Dialogs &dialogs_;
    Shell &shell_;
    QWidget *dialogParent_;
    PersonalSelection selection_;
    CatalogueFile::StreamOpener open_;
};
