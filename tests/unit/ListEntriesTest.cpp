// SPDX-License-Identifier: GPL-3.0-or-later
// Which link targets the link list and the address list take, in which order, each text once; and which
// address-list entries may be handed to the desktop.

#include "tools/ListEntries.h"

#include "tools/LinkFilters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct PageCase {
    const char *name;
    QStringList targets;
    QStringList links;
    QStringList addresses;
};

class PageLists : public testing::TestWithParam<PageCase> { };

TEST_P(PageLists, TakeTheirTargets)
{
    const PageCase &c = GetParam();
    EXPECT_EQ(ListEntries::collect(c.targets, LinkFilters::isWebLink), c.links);
    EXPECT_EQ(ListEntries::collect(c.targets, LinkFilters::isMailEntry), c.addresses);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLists,
    testing::Values(PageCase { "OnlyMailAndScriptLinks",
                        { "mailto:a@example.org", "javascript:void(0)", "MAILTO:B@EXAMPLE.ORG", "javascript:go()" }, {},
                        { "mailto:a@example.org", "MAILTO:B@EXAMPLE.ORG" } },
        PageCase { "SameAddressThreeTimes",
            { "http://a.example/x", "http://b.example/", "http://a.example/x", "http://a.example/x" },
            { "http://a.example/x", "http://b.example/" }, {} },
        PageCase { "DifferOnlyInCase", { "http://a.example/X", "http://a.example/x", "http://A.example/x" },
            { "http://A.example/x", "http://a.example/X", "http://a.example/x" }, {} },
        PageCase { "DuplicatesSeparatedByCaseVariants",
            { "http://a.example/x", "http://A.example/x", "http://a.example/x", "http://A.example/x" },
            { "http://A.example/x", "http://a.example/x" }, {} },
        PageCase { "SecureInSmallLettersAndCapitals", { "https://s.example/", "HTTPS://S.EXAMPLE/" },
            { "HTTPS://S.EXAMPLE/", "https://s.example/" }, {} },
        PageCase { "MixedCaseSchemeSkipped", { "Http://m.example/", "hTTP://m.example/" }, {}, {} },
        PageCase { "ShorterThanThePrefix", { "htt", "", "mail", "@" }, {}, { "@" } },
        PageCase { "AtSignInAQuery", { "http://w.example/?an=leser@example.org", "http://w.example/" },
            { "http://w.example/", "http://w.example/?an=leser@example.org" },
            { "http://w.example/?an=leser@example.org" } },
        PageCase { "MailtoWithSubjectKeptWhole", { "mailto:red@example.org?subject=Leserbrief" }, {},
            { "mailto:red@example.org?subject=Leserbrief" } },
        PageCase { "MailtoInOtherCaseOnlyThroughTheAtSign", { "Mailto:x@example.org", "Mailto:ohne-adresse" }, {},
            { "Mailto:x@example.org" } },
        PageCase { "FileAndFtpLinks", { "file:///home/leser@rechner/a.htm", "ftp://f.example/datei" }, {},
            { "file:///home/leser@rechner/a.htm" } },
        PageCase { "NoLinks", {}, {}, {} }),
    [](const testing::TestParamInfo<PageCase> &info) { return std::string(info.param.name); });

struct DuplicateCase {
    const char *name;
    QStringList sorted;
    QStringList expected;
};

class NeighbourDuplicates : public testing::TestWithParam<DuplicateCase> { };

TEST_P(NeighbourDuplicates, AreRemoved)
{
    QStringList entries = GetParam().sorted;
    ListEntries::removeNeighbourDuplicates(entries);
    EXPECT_EQ(entries, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, NeighbourDuplicates,
    testing::Values(DuplicateCase { "Empty", {}, {} }, DuplicateCase { "One", { "a" }, { "a" } },
        DuplicateCase { "RunAtTheStart", { "a", "a", "a", "b" }, { "a", "b" } },
        DuplicateCase { "RunAtTheEnd", { "a", "b", "b" }, { "a", "b" } },
        DuplicateCase { "AllEqual", { "c", "c", "c", "c" }, { "c" } },
        DuplicateCase { "CaseCounts", { "A", "a", "a" }, { "A", "a" } },
        DuplicateCase { "SeveralRuns", { "a", "a", "b", "c", "c", "d", "d" }, { "a", "b", "c", "d" } }),
    [](const testing::TestParamInfo<DuplicateCase> &info) { return std::string(info.param.name); });

TEST(ListOrder, IsAlphabeticalWithoutRegardToCaseAndKeepsEqualTextsTogether)
{
    QStringList entries { "http://b.example/", "HTTP://C.EXAMPLE/", "http://a.example/", "http://B.example/",
        "http://b.example/" };
    ListEntries::sortEntries(entries);
    const QStringList expected { "http://a.example/", "http://B.example/", "http://b.example/", "http://b.example/",
        "HTTP://C.EXAMPLE/" };
    EXPECT_EQ(entries, expected);
}

struct OpenCase {
    const char *name;
    const char *entry;
    bool opens;
};

class AddressOpening : public testing::TestWithParam<OpenCase> { };

TEST_P(AddressOpening, OnlyForMailAndWebSchemes)
{
    EXPECT_EQ(LinkFilters::mayStartMailProgram(QString::fromUtf8(GetParam().entry)), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Entries, AddressOpening,
    testing::Values(OpenCase { "Mailto", "mailto:a@example.org", true },
        OpenCase { "MailtoCapitals", "MAILTO:A@EXAMPLE.ORG", true }, OpenCase { "MailtoMixed", "MailTo:a@b", true },
        OpenCase { "Http", "http://w.example/?an=a@b", true },
        OpenCase { "HttpWithAPortAndATime", "http://w.example:8080/?um=10:30&an=a@b", true },
        OpenCase { "FileWithAColonLater", "file:///a@b/http:", false },
        OpenCase { "Https", "HTTPS://w.example/?a@b", true },
        OpenCase { "File", "file:///home/leser@rechner/a.htm", false },
        OpenCase { "Ftp", "ftp://nutzer@f.example/", false }, OpenCase { "Script", "javascript:alert('@')", false },
        OpenCase { "NoColon", "leser@example.org", false }, OpenCase { "EmptyScheme", ":a@b", false },
        OpenCase { "MailtoLookalike", "mailtox:a@b", false }),
    [](const testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

} // namespace
