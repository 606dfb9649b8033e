// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue tree of the main window: loads the catalogue files into the hidden line lists and shows
// the active catalogue as countries, groups and titles, building each level when its parent is opened.

#include "catalogue/LineList.h"
#include "platform/UserFiles.h"

#include <QDate>
#include <QIcon>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ChosenPaper;
class CommandStates;
class Messages;
class QTreeWidget;
class QWidget;
class QTreeWidgetItem;

class CatalogueTree {
public:
    // The main window's parts the tree changes: a chosen title's path and address, the show command.
    struct Roles {
        ChosenPaper &paper;
        CommandStates &commands;
        Messages &messages;
    };

    CatalogueTree(QTreeWidget *TreeView1, LineList &ListBox1, LineList &ListBox2,
        std::filesystem::path programDirectory, UserFiles userFiles, std::array<QIcon, 3> pictures, Roles roles);

    // Reads the personal catalogue (or else the full one) and rebuilds the top level. Throws InOutError
    // when a file cannot be read; the lists then keep what was read and the tree its former nodes.
    void LoadCatalogue();
    // Adds the children of one node from the loaded lines; sets the address of a matching title.
    void ExpandCatalogueNode(QTreeWidgetItem *node);
    // The node's path: the shown texts of the node and its ancestors, ancestors trimmed, joined by " / ".
    static QString NodePathText(const QTreeWidgetItem *node);
    // The raw fields of the node and its ancestors, from the country down, as the catalogue lines hold them;
    // none without a node.
    static std::vector<std::string> NodeFields(const QTreeWidgetItem *node);

    void TreeView1Change(QTreeWidgetItem *node);
    void TreeView1Expanding(QTreeWidgetItem *node);
    void TreeView1Collapsed(QTreeWidgetItem *node);

    int TreeLevel() const { return TreeLevel_; }

    // The day of the newest saved copy of the paper with the given tree path; invalid when it has none.
    using SavedDay = std::function<QDate(const QString &pathText)>;
    // Marks the papers built so far that have saved copies (a tick in the picture, the day in the tool tip and
    // the accessible description) and unmarks the others; papers built from now on are marked as they are
    // built. The nodes' texts, their order and the tree's behaviour stay as they are.
    void markSaved(SavedDay savedDay);

    // Item data role holding a node's field as the raw Windows-1252 bytes of the line (a QByteArray).
    static constexpr int RawTextRole = Qt::UserRole + 1;
    // Item data role holding the day of a marked paper's newest saved copy (a QDate); none on other nodes.
    static constexpr int SavedDayRole = Qt::UserRole + 2;

private:
    void rebuildTopLevel();
    void rebuildChildren(QTreeWidgetItem *node);
    QTreeWidgetItem *makeNode(std::string_view text, int picture) const;
    void setPicture(QTreeWidgetItem *node, int picture) const;
    void markPaper(QTreeWidgetItem *node) const;

    QTreeWidget *TreeView1_;
    LineList &ListBox1_;
    LineList &ListBox2_;
    std::filesystem::path programDirectory_;
    UserFiles userFiles_;
    std::array<QIcon, 3> pictures_;
    // The pictures of marked papers, made when the first marks come.
    std::array<QIcon, 3> savedPictures_;
    SavedDay savedDay_;
    Roles roles_;
    // The kind of node a build added last (0 country, 1 group, 2 title); only adding a node sets it.
    int TreeLevel_ = 0;
};
