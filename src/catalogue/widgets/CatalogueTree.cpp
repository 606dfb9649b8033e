// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueTree.h"

#include "SavedMarkPicture.h"
#include "catalogue/BlankTrim.h"
#include "catalogue/CatalogueExpansion.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/SavedMark.h"
#include "platform/Ansi.h"
#include "platform/InOutError.h"
#include "roles/ChosenPaper.h"
#include "roles/CommandStates.h"
#include "roles/Messages.h"

#include <QList>
#include <QSignalBlocker>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <utility>

namespace {

// The picture a node shows (its index), and whether it is a paper's node, for marking it later.
constexpr int PictureRole = Qt::UserRole + 3;
constexpr int PaperRole = Qt::UserRole + 4;

// Adds the lines of a catalogue file to the list; on a read error the lines read so far stay added.
void readInto(const std::filesystem::path &path, LineList &list)
{
    std::vector<std::string> lines;
    try {
        CatalogueFile::read(path, lines);
    } catch (const InOutError &) {
        list.addAll(std::move(lines));
        throw;
    }
    list.addAll(std::move(lines));
}

std::string_view rawText(const QTreeWidgetItem *node, QByteArray &storage)
{
    storage = node->data(0, CatalogueTree::RawTextRole).toByteArray();
    return std::string_view(storage.constData(), static_cast<std::size_t>(storage.size()));
}

// Shows the field without the blanks that pad it; the raw field stays with the node for matching.
QTreeWidgetItem *makeItem(std::string_view text)
{
    std::string_view shown = text;
    while (!shown.empty() && shown.back() == ' ')
        shown.remove_suffix(1);
    auto *item = new QTreeWidgetItem(QStringList(Ansi::toUnicode(shown)));
    item->setData(0, CatalogueTree::RawTextRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return item;
}

// Suspends the widget's redrawing for the lifetime of the object.
class RedrawSuspended {
public:
    explicit RedrawSuspended(QWidget *widget)
        : widget_(widget)
        , wasEnabled_(widget->updatesEnabled())
    {
        widget_->setUpdatesEnabled(false);
    }
    ~RedrawSuspended() { widget_->setUpdatesEnabled(wasEnabled_); }
    RedrawSuspended(const RedrawSuspended &) = delete;
    RedrawSuspended &operator=(const RedrawSuspended &) = delete;

private:
    QWidget *widget_;
    bool wasEnabled_;
};

} // namespace

CatalogueTree::CatalogueTree(QTreeWidget *TreeView1, LineList &ListBox1, LineList &ListBox2,
    std::filesystem::path programDirectory, UserFiles userFiles, std::array<QIcon, 3> pictures, Roles roles)
    : TreeView1_(TreeView1)
    , ListBox1_(ListBox1)
    , ListBox2_(ListBox2)
    , programDirectory_(std::move(programDirectory))
    , userFiles_(std::move(userFiles))
    , pictures_(std::move(pictures))
    , roles_(roles)
{
    ListBox2_.setSorted(true);
}

void CatalogueTree::LoadCatalogue()
{
    ListBox1_.clear();
    ListBox2_.clear();
    const std::filesystem::path personal = userFiles_.personalCatalogue();
    const std::filesystem::path full = programDirectory_ / CatalogueFile::FullCatalogueName;
    if (CatalogueFile::exists(personal)) {
        readInto(personal, ListBox1_);
        if (CatalogueFile::exists(full))
            readInto(full, ListBox2_);
    } else if (CatalogueFile::exists(full)) {
        readInto(full, ListBox1_);
        ListBox1_.setSorted(true); // for the rest of the run
    }
    if (ListBox1_.empty()) {
        roles_.messages.inform(nullptr, QStringLiteral("Die Zeitungsdaten fehlen oder sind nicht lesbar!"));
        return;
    }
    rebuildTopLevel();
}

void CatalogueTree::rebuildTopLevel()
{
    const CatalogueExpansion::Build build = CatalogueExpansion::topLevel(ListBox1_.lines());
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(build.nodes.size()));
    for (const CatalogueExpansion::Node &node : build.nodes)
        items.append(makeNode(node.text, node.level));
    const RedrawSuspended suspended(TreeView1_);
    TreeView1_->clear();
    TreeView1_->addTopLevelItems(items);
    if (!build.nodes.empty())
        TreeLevel_ = build.nodes.back().level;
}

void CatalogueTree::ExpandCatalogueNode(QTreeWidgetItem *node)
{
    if (!node)
        return;
    QByteArray storage;
    const CatalogueExpansion::Build build = CatalogueExpansion::expand(ListBox1_.lines(), rawText(node, storage));
    if (!build.nodes.empty()) {
        QList<QTreeWidgetItem *> children;
        children.reserve(static_cast<qsizetype>(build.nodes.size()));
        for (const CatalogueExpansion::Node &child : build.nodes)
            children.append(makeNode(child.text, child.level));
        node->addChildren(children);
        for (QTreeWidgetItem *child : std::as_const(children))
            markPaper(child);
        TreeLevel_ = build.nodes.back().level;
    }
    // Decoded first: the address field's change handler may run for every one of them.
    QStringList addresses;
    addresses.reserve(static_cast<qsizetype>(build.addresses.size()));
    for (std::string_view address : build.addresses)
        addresses.append(Ansi::toUnicode(address));
    for (const QString &address : std::as_const(addresses))
        roles_.paper.setAddress(address);
}

QString CatalogueTree::NodePathText(const QTreeWidgetItem *node)
{
    if (!node)
        return QString();
    QString path = node->text(0);
    for (const QTreeWidgetItem *ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
        path.prepend(trimBlanks(ancestor->text(0)) + QStringLiteral(" / "));
    return path;
}

std::vector<std::string> CatalogueTree::NodeFields(const QTreeWidgetItem *node)
{
    std::vector<std::string> fields;
    QByteArray storage;
    for (; node; node = node->parent())
        fields.insert(fields.begin(), std::string(rawText(node, storage)));
    return fields;
}

void CatalogueTree::TreeView1Change(QTreeWidgetItem *node)
{
    if (!node)
        return;
    TreeView1Expanding(node);
    if (node->parent())
        roles_.commands.setCommandEnabled(MainCommand::Show, true);
}

void CatalogueTree::TreeView1Expanding(QTreeWidgetItem *node)
{
    if (!node)
        return;
    roles_.paper.setPathText(trimBlanks(NodePathText(node)));
    rebuildChildren(node);
    if (!node->parent())
        return;
    // The picture follows the kind of node the last build added, not the node's own level.
    if (TreeLevel_ == CatalogueExpansion::Country)
        setPicture(node, CatalogueExpansion::Group);
    if (TreeLevel_ == CatalogueExpansion::Group)
        setPicture(node, CatalogueExpansion::Title);
}

// As on expanding, the picture follows the last build: after one of groups a group shows the globe.
void CatalogueTree::TreeView1Collapsed(QTreeWidgetItem *node)
{
    if (!node || !node->parent())
        return;
    if (TreeLevel_ == CatalogueExpansion::Country || TreeLevel_ == CatalogueExpansion::Group)
        setPicture(node, CatalogueExpansion::Country);
    else if (TreeLevel_ == CatalogueExpansion::Title)
        setPicture(node, CatalogueExpansion::Group);
}

void CatalogueTree::rebuildChildren(QTreeWidgetItem *node)
{
    const RedrawSuspended suspended(TreeView1_);
    // Removing the current node's subtree moves the current node; that is no change made by the user.
    const QSignalBlocker blocker(TreeView1_);
    qDeleteAll(node->takeChildren());
    ExpandCatalogueNode(node);
}

QTreeWidgetItem *CatalogueTree::makeNode(std::string_view text, int picture) const
{
    QTreeWidgetItem *node = makeItem(text);
    if (picture == CatalogueExpansion::Title)
        node->setData(0, PaperRole, true);
    setPicture(node, picture);
    node->addChild(makeItem("y")); // shows the expand button until the node is opened
    return node;
}

void CatalogueTree::setPicture(QTreeWidgetItem *node, int picture) const
{
    node->setData(0, PictureRole, picture);
    const bool saved = node->data(0, SavedDayRole).isValid();
    node->setIcon(0, (saved ? savedPictures_ : pictures_)[static_cast<std::size_t>(picture)]);
}

void CatalogueTree::markSaved(SavedDay savedDay)
{
    if (savedPictures_[0].isNull()) {
        for (std::size_t i = 0; i < pictures_.size(); ++i)
            savedPictures_[i] = withSavedMark(pictures_[i]);
    }
    savedDay_ = std::move(savedDay);
    QList<QTreeWidgetItem *> nodes { TreeView1_->invisibleRootItem() };
    while (!nodes.isEmpty()) {
        QTreeWidgetItem *node = nodes.takeLast();
        markPaper(node);
        for (int i = 0; i < node->childCount(); ++i)
            nodes.append(node->child(i));
    }
}

// A paper's node is marked by the path it shows, which names the folder its copies are saved in.
void CatalogueTree::markPaper(QTreeWidgetItem *node) const
{
    if (!node->data(0, PaperRole).toBool())
        return;
    const QDate newest = savedDay_ ? savedDay_(trimBlanks(NodePathText(node))) : QDate();
    const bool wasSaved = node->data(0, SavedDayRole).isValid();
    if (!newest.isValid() && !wasSaved)
        return;
    const QString text = newest.isValid() ? savedMarkText(newest) : QString();
    node->setData(0, SavedDayRole, newest.isValid() ? QVariant(newest) : QVariant());
    node->setToolTip(0, text);
    node->setData(0, Qt::AccessibleDescriptionRole, text);
    setPicture(node, node->data(0, PictureRole).toInt());
}
