// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/widgets/CatalogueTree.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/LineList.h"
#include "fakes/TreeRouting.h"
#include "platform/Ansi.h"
#include "platform/InOutError.h"
#include "roles/ChosenPaper.h"
#include "roles/CommandStates.h"
#include "roles/Messages.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string field(const char *utf8, std::size_t width)
{
    std::string bytes = Ansi::fromUnicode(QString::fromUtf8(utf8));
    bytes.resize(width, ' ');
    return bytes;
}

// A catalogue line; without an address it has exactly 75 characters.
std::string entry(const char *country, const char *group, const char *title, const char *url = "")
{
    return field(country, 15) + field(group, 30) + field(title, 30) + url;
}

const Lines Full = {
    entry("Schweiz", "Zürich", "Neue Zürcher Zeitung", "https://www.nzz.ch/"),
    entry("Deutschland", "Berlin", "Der Tagesspiegel", "https://www.tagesspiegel.de/"),
    entry("Österreich", "Wien", "Der Standard", "https://www.derstandard.at/"),
    entry("Deutschland", "Hamburg", "Die Zeit", "https://www.zeit.de/"),
    entry("Deutschland", "Berlin", "Berliner Zeitung", "https://www.berliner-zeitung.de/"),
    entry("Schweiz", "Bern", "Der Bund", "https://www.derbund.ch/"),
    entry("Deutschland", "Sport", "Kicker", "https://www.kicker.de/"),
    entry("Schweiz", "Sport", "Blick Sport", "https://www.blick.ch/sport/"),
    entry("Deutschland", "Hamburg", "Hamburger Abendblatt"),
};

const Lines Twins = {
    entry("Deutschland", "Hamburg", "Bild", "https://www.bild.de/hamburg/"),
    entry("Deutschland", "Berlin", "Bild", "https://www.bild.de/"),
};

const Lines Unsorted = {
    entry("Deutschland", "Berlin", "Der Tagesspiegel", "https://www.tagesspiegel.de/"),
    entry("Schweiz", "Bern", "Der Bund", "https://www.derbund.ch/"),
    entry("Deutschland", "Hamburg", "Die Zeit", "https://www.zeit.de/"),
};

const char *const NoData = "Die Zeitungsdaten fehlen oder sind nicht lesbar!";

// The main window's parts the tree changes, recorded.
class RecordingHost : public ChosenPaper, public CommandStates, public Messages {
public:
    QString pathText() const override { return QString::fromStdString(pathText_); }
    void setPathText(const QString &text) override { pathText_ = text.toStdString(); }
    void resetPathText() override { pathText_.clear(); }
    QString address() const override
    {
        return addresses.empty() ? QString() : QString::fromStdString(addresses.back());
    }
    void setAddress(const QString &text) override { addresses.push_back(text.toStdString()); }
    void setCommandEnabled(MainCommand command, bool enabled) override
    {
        if (command == MainCommand::Show && enabled)
            ++showEnables;
    }
    void setCommandLook(MainCommand, bool, const QString &) override { }
    void inform(QWidget *, const QString &text) override { messages.push_back(text.toStdString()); }
    CatalogueTree::Roles roles() { return { *this, *this, *this }; }

    std::string pathText_;
    Lines addresses; // every address set, in order; the last one is what the address field holds
    int showEnables = 0;
    Lines messages;
};

QIcon picture(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

enum class Act { Load, Select, Expand, Collapse, RemoveFiles, WritePersonal };

struct Action {
    Act act;
    Lines arg; // a node's path as trimmed texts ("Name#1": the second node of that name), or file lines
};

struct TreeCase {
    const char *name;
    std::optional<Lines> full;
    std::optional<Lines> personal;
    std::vector<Action> actions;
    Lines tree; // "picture:text", two blanks of indent a level, " [open]" when expanded, "y" a placeholder
    std::string panel;
    Lines addresses;
    int showEnables;
    Lines messages;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const TreeCase &row, std::ostream *out)
{
    *out << row.name;
}

class CatalogueTreeTest : public testing::Test {
protected:
    CatalogueTreeTest()
    {
        TreeView1.setObjectName(QStringLiteral("TreeView1"));
        routeAsTheMainWindow(TreeView1, tree);
        TreeView1.show();
    }

    std::filesystem::path file(const char *name) const { return programDirectory / name; }

    void writeCatalogues(const std::optional<Lines> &full, const std::optional<Lines> &personal)
    {
        if (full)
            CatalogueFile::write(file("LesarDB.lrx"), *full);
        if (personal)
            CatalogueFile::write(file("LesapDB.lrx"), *personal);
    }

    QTreeWidgetItem *node(const Lines &path) const
    {
        QTreeWidgetItem *parent = TreeView1.invisibleRootItem();
        for (const std::string &step : path) {
            const auto mark = step.find('#');
            const QString text = QString::fromStdString(step.substr(0, mark));
            int skip = mark == std::string::npos ? 0 : std::stoi(step.substr(mark + 1));
            QTreeWidgetItem *found = nullptr;
            for (int i = 0; i < parent->childCount() && !found; ++i) {
                if (parent->child(i)->text(0).trimmed() == text && skip-- == 0)
                    found = parent->child(i);
            }
            if (!found)
                throw std::runtime_error("no node " + step);
            parent = found;
        }
        return parent;
    }

    void run(const Action &action)
    {
        switch (action.act) {
        case Act::Load:
            tree.LoadCatalogue();
            break;
        case Act::Select:
            TreeView1.setCurrentItem(node(action.arg));
            break;
        case Act::Expand:
            node(action.arg)->setExpanded(true);
            break;
        case Act::Collapse:
            node(action.arg)->setExpanded(false);
            break;
        case Act::RemoveFiles:
            std::filesystem::remove(file("LesarDB.lrx"));
            std::filesystem::remove(file("LesapDB.lrx"));
            break;
        case Act::WritePersonal:
            CatalogueFile::write(file("LesapDB.lrx"), action.arg);
            break;
        }
    }

    std::string pictureOf(const QTreeWidgetItem *item) const
    {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (item->icon(0).cacheKey() == pictures[i].cacheKey())
                return std::to_string(i);
        }
        return "-";
    }

    void dump(const QTreeWidgetItem *parent, const std::string &indent, Lines &out) const
    {
        for (int i = 0; i < parent->childCount(); ++i) {
            const QTreeWidgetItem *item = parent->child(i);
            const bool placeholder = item->text(0) == QLatin1String("y") && item->icon(0).isNull();
            std::string text = placeholder ? "y" : pictureOf(item) + ":" + item->text(0).trimmed().toStdString();
            if (item->isExpanded())
                text += " [open]";
            out.push_back(indent + text);
            dump(item, indent + "  ", out);
        }
    }

    Lines treeDump() const
    {
        Lines out;
        dump(TreeView1.invisibleRootItem(), "", out);
        return out;
    }

    QTemporaryDir dir;
    std::filesystem::path programDirectory { dir.path().toStdString() + "/" };
    QTreeWidget TreeView1;
    LineList ListBox1;
    LineList ListBox2;
    RecordingHost host;
    std::array<QIcon, 3> pictures { picture(Qt::blue), picture(Qt::darkGray), picture(Qt::white) };
    CatalogueTree tree { &TreeView1, ListBox1, ListBox2, programDirectory, UserFiles(programDirectory), pictures,
        host.roles() };
};

class CatalogueTreeCases : public CatalogueTreeTest, public testing::WithParamInterface<TreeCase> { };

TEST_P(CatalogueTreeCases, GivesTreePathAndAddress)
{
    const TreeCase &c = GetParam();
    writeCatalogues(c.full, c.personal);
    for (const Action &action : c.actions)
        run(action);
    EXPECT_EQ(treeDump(), c.tree);
    EXPECT_EQ(host.pathText_, c.panel);
    EXPECT_EQ(host.addresses, c.addresses);
    EXPECT_EQ(host.showEnables, c.showEnables);
    EXPECT_EQ(host.messages, c.messages);
}

const Action Load { Act::Load, {} };
Action select(Lines path)
{
    return { Act::Select, std::move(path) };
}
Action expand(Lines path)
{
    return { Act::Expand, std::move(path) };
}
Action collapse(Lines path)
{
    return { Act::Collapse, std::move(path) };
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueTreeCases,
    testing::Values(TreeCase { "CountryFillsGroupsWithoutShow", Full, {}, { Load, select({ "Deutschland" }) },
                        { "0:Deutschland", "  1:Berlin", "    y", "  1:Hamburg", "    y", "  1:Sport", "    y",
                            "0:Österreich", "  y", "0:Schweiz", "  y" },
                        "Deutschland", {}, 0, {} },
        TreeCase { "GroupEnablesShow", Full, {},
            { Load, expand({ "Deutschland" }), select({ "Deutschland", "Berlin" }) },
            { "0:Deutschland [open]", "  1:Berlin", "    2:Berliner Zeitung", "      y", "    2:Der Tagesspiegel",
                "      y", "  1:Hamburg", "    y", "  1:Sport", "    y", "0:Österreich", "  y", "0:Schweiz", "  y" },
            "Deutschland / Berlin", {}, 1, {} },
        TreeCase { "TitleSetsAddressAndLosesExpandButton", Full, {},
            { Load, expand({ "Deutschland" }), expand({ "Deutschland", "Berlin" }),
                select({ "Deutschland", "Berlin", "Der Tagesspiegel" }) },
            { "0:Deutschland [open]", "  1:Berlin [open]", "    2:Berliner Zeitung", "      y",
                "    2:Der Tagesspiegel", "  1:Hamburg", "    y", "  1:Sport", "    y", "0:Österreich", "  y",
                "0:Schweiz", "  y" },
            "Deutschland / Berlin / Der Tagesspiegel", { "https://www.tagesspiegel.de/" }, 1, {} },
        // Rebuilding the group removes the selected title; that is no selection made by the user.
        TreeCase { "ReopeningGroupOfSelectedTitle", Full, {},
            { Load, expand({ "Deutschland" }), expand({ "Deutschland", "Berlin" }),
                select({ "Deutschland", "Berlin", "Der Tagesspiegel" }), collapse({ "Deutschland", "Berlin" }),
                expand({ "Deutschland", "Berlin" }) },
            { "0:Deutschland [open]", "  1:Berlin [open]", "    2:Berliner Zeitung", "      y",
                "    2:Der Tagesspiegel", "      y", "  1:Hamburg", "    y", "  1:Sport", "    y", "0:Österreich",
                "  y", "0:Schweiz", "  y" },
            "Deutschland / Berlin", { "https://www.tagesspiegel.de/" }, 1, {} },
        TreeCase { "ExpandedTitleHasNoChildrenAndNoShow", Full, {},
            { Load, expand({ "Deutschland" }), expand({ "Deutschland", "Berlin" }),
                expand({ "Deutschland", "Berlin", "Berliner Zeitung" }) },
            { "0:Deutschland [open]", "  1:Berlin [open]", "    2:Berliner Zeitung [open]", "    2:Der Tagesspiegel",
                "      y", "  1:Hamburg", "    y", "  1:Sport", "    y", "0:Österreich", "  y", "0:Schweiz", "  y" },
            "Deutschland / Berlin / Berliner Zeitung", { "https://www.berliner-zeitung.de/" }, 0, {} },
        TreeCase { "LineOf75CharactersEmptiesAddress", Full, {},
            { Load, expand({ "Deutschland" }), expand({ "Deutschland", "Hamburg" }),
                select({ "Deutschland", "Hamburg", "Die Zeit" }),
                select({ "Deutschland", "Hamburg", "Hamburger Abendblatt" }) },
            { "0:Deutschland [open]", "  1:Berlin", "    y", "  1:Hamburg [open]", "    2:Die Zeit",
                "    2:Hamburger Abendblatt", "  1:Sport", "    y", "0:Österreich", "  y", "0:Schweiz", "  y" },
            "Deutschland / Hamburg / Hamburger Abendblatt", { "https://www.zeit.de/", "" }, 2, {} },
        TreeCase { "GroupListsTitlesOfEveryCountry", Full, {},
            { Load, expand({ "Deutschland" }), expand({ "Deutschland", "Sport" }), expand({ "Schweiz" }),
                expand({ "Schweiz", "Sport" }) },
            { "0:Deutschland [open]", "  1:Berlin", "    y", "  1:Hamburg", "    y", "  1:Sport [open]", "    2:Kicker",
                "      y", "    2:Blick Sport", "      y", "0:Österreich", "  y", "0:Schweiz [open]", "  1:Bern",
                "    y", "  1:Sport [open]", "    2:Kicker", "      y", "    2:Blick Sport", "      y", "  1:Zürich",
                "    y" },
            "Schweiz / Sport", {}, 0, {} },
        TreeCase { "SameTitleLeavesLaterAddress", Twins, {},
            { Load, expand({ "Deutschland" }), expand({ "Deutschland", "Hamburg" }),
                select({ "Deutschland", "Hamburg", "Bild" }) },
            { "0:Deutschland [open]", "  1:Berlin", "    y", "  1:Hamburg [open]", "    2:Bild" },
            "Deutschland / Hamburg / Bild", { "https://www.bild.de/", "https://www.bild.de/hamburg/" }, 1, {} },
        TreeCase { "PersonalInFileOrderRepeatsCountry", Full, Unsorted, { Load, select({ "Deutschland#1" }) },
            { "0:Deutschland", "  y", "0:Schweiz", "  y", "0:Deutschland", "  1:Berlin", "    y", "  1:Hamburg",
                "    y" },
            "Deutschland", {}, 0, {} },
        TreeCase { "PersonalAfterFullLoadIsSorted", Full, {}, { Load, { Act::WritePersonal, Unsorted }, Load },
            { "0:Deutschland", "  y", "0:Schweiz", "  y" }, "", {}, 0, {} },
        TreeCase { "EmptyLeadingKeysMakeNoNode", {}, Lines { "", "", Unsorted[0], "", Unsorted[1] }, { Load },
            { "0:Deutschland", "  y", "0:", "  y", "0:Schweiz", "  y" }, "", {}, 0, {} },
        TreeCase { "EmptyLinesSortFirstInFullCatalogue", Lines { "", Unsorted[1], "", Unsorted[0] }, {}, { Load },
            { "0:Deutschland", "  y", "0:Schweiz", "  y" }, "", {}, 0, {} },
        TreeCase { "MissingFilesKeepTree", Full, {}, { Load, select({ "Schweiz" }), { Act::RemoveFiles, {} }, Load },
            { "0:Deutschland", "  y", "0:Österreich", "  y", "0:Schweiz", "  1:Bern", "    y", "  1:Sport", "    y",
                "  1:Zürich", "    y" },
            "Schweiz", {}, 0, { NoData } },
        TreeCase { "EmptyPersonalHidesFull", Full, Lines {}, { Load }, {}, "", {}, 0, { NoData } },
        TreeCase { "NoFiles", {}, {}, { Load }, {}, "", {}, 0, { NoData } },
        // Collapsing gives a group the globe after a build of groups and the skyline after one of titles.
        TreeCase { "CollapsePicturesFollowLastBuild", Full, {},
            { Load, expand({ "Deutschland" }), expand({ "Deutschland", "Berlin" }),
                expand({ "Deutschland", "Hamburg" }), collapse({ "Deutschland", "Berlin" }), select({ "Schweiz" }),
                collapse({ "Deutschland", "Hamburg" }), select({ "Deutschland", "Hamburg" }) },
            { "0:Deutschland [open]", "  1:Berlin", "    2:Berliner Zeitung", "      y", "    2:Der Tagesspiegel",
                "      y", "  0:Hamburg", "    2:Die Zeit", "      y", "    2:Hamburger Abendblatt", "      y",
                "  1:Sport", "    y", "0:Österreich", "  y", "0:Schweiz", "  1:Bern", "    y", "  1:Sport", "    y",
                "  1:Zürich", "    y" },
            "Deutschland / Hamburg", {}, 1, {} }),
    [](const testing::TestParamInfo<TreeCase> &info) { return std::string(info.param.name); });

TEST_F(CatalogueTreeTest, NodesShowFieldsWithoutPaddingAndKeepTheRawBytes)
{
    writeCatalogues(Full, {});
    tree.LoadCatalogue();
    node({ "Österreich" })->setExpanded(true);
    node({ "Österreich", "Wien" })->setExpanded(true);
    QTreeWidgetItem *title = node({ "Österreich", "Wien", "Der Standard" });

    EXPECT_EQ(title->text(0), QStringLiteral("Der Standard"));
    EXPECT_EQ(title->parent()->text(0), QStringLiteral("Wien"));
    EXPECT_EQ(title->parent()->parent()->text(0), QStringLiteral("Österreich"));
    EXPECT_EQ(
        title->parent()->parent()->data(0, CatalogueTree::RawTextRole).toByteArray(), QByteArray("\xd6sterreich     "));
    EXPECT_EQ(title->data(0, CatalogueTree::RawTextRole).toByteArray().size(), 30);
    EXPECT_EQ(CatalogueTree::NodePathText(title), QStringLiteral("Österreich / Wien / Der Standard"));
    EXPECT_EQ(CatalogueTree::NodePathText(nullptr), QString());
    EXPECT_EQ(CatalogueTree::NodeFields(title),
        (std::vector<std::string> {
            "\xd6sterreich     ", "Wien" + std::string(26, ' '), "Der Standard" + std::string(18, ' ') }));
    EXPECT_TRUE(CatalogueTree::NodeFields(nullptr).empty());
    EXPECT_EQ(host.pathText_, "Österreich / Wien");
}

TEST_F(CatalogueTreeTest, ListsFollowTheirOrder)
{
    const Lines fullSorted = { Full[4], Full[1], Full[3], Full[8], Full[6], Full[2], Full[5], Full[7], Full[0] };
    writeCatalogues(Full, Unsorted);
    tree.LoadCatalogue();
    EXPECT_EQ(ListBox1.lines(), Unsorted);
    EXPECT_FALSE(ListBox1.sorted());
    EXPECT_EQ(ListBox2.lines(), fullSorted);

    std::filesystem::remove(file("LesapDB.lrx"));
    tree.LoadCatalogue();
    EXPECT_EQ(ListBox1.lines(), fullSorted);
    EXPECT_TRUE(ListBox1.sorted());
    EXPECT_TRUE(ListBox2.empty());
}

TEST_F(CatalogueTreeTest, ReadErrorKeepsTreeAndSaysNothing)
{
    if (!std::filesystem::exists("/proc/self/mem"))
        GTEST_SKIP() << "needs a file that opens but cannot be read";
    writeCatalogues(Full, {});
    tree.LoadCatalogue();
    const Lines before = treeDump();

    CatalogueFile::write(file("LesapDB.lrx"), { Unsorted[1] });
    std::filesystem::remove(file("LesarDB.lrx"));
    std::filesystem::create_symlink("/proc/self/mem", file("LesarDB.lrx"));
    EXPECT_THROW(tree.LoadCatalogue(), InOutError);

    EXPECT_EQ(treeDump(), before);
    EXPECT_EQ(ListBox1.lines(), Lines { Unsorted[1] });
    EXPECT_TRUE(ListBox2.empty());
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
