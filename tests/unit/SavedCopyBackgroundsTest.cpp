// SPDX-License-Identifier: GPL-3.0-or-later
// Backgrounds of a saved copy pointed at the files their marker pictures were saved as.

#include "platform/SavedCopyBackgrounds.h"

#include <gtest/gtest.h>

namespace {

// Runs relinkedBackgrounds over small pieces of HTML and compares the whole result. A marker is an
// img whose data-lesarium-background attribute holds the original address of a background and
// whose src holds the place it was saved to. The function takes each such pair, puts the saved
// place wherever the address stands on its own, and removes the marker. The cases fix both what
// must change and what must stay byte for byte.
struct RelinkCase {
    const char *name;
    // Addresses may stand in &quot; entities, single quotes or bare parentheses; the cases cover
    // all three.
    const char *html;
    // The full text, so a marker left behind or a stray change elsewhere fails the case too.
    const char *expected;
};

class RelinkedBackgrounds : public testing::TestWithParam<RelinkCase> { };

TEST_P(RelinkedBackgrounds, PointAtTheSavedFilesAndDropTheMarkers)
{
    EXPECT_EQ(relinkedBackgrounds(GetParam().html).toStdString(), std::string(GetParam().expected));
}

// An address counts only as a whole: "b.png" followed by "?v=2", or standing behind "quelle="
// inside another link, is left alone, while a plain href with the same address is changed as well.
// A marker that has no src, or whose src is still the original address, is removed without
// changing the background. An empty address must match nothing. A marker cut off before its ">" is
// no complete tag, so the text comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Copies, RelinkedBackgrounds,
    testing::Values(RelinkCase { "StyleInQuotes",
                        "<div style=\"background-image: url(&quot;http://a.de/b.png&quot;);\"></div>"
                        "<img data-lesarium-background=\"http://a.de/b.png\" src=\"./Blatt_files/b.png\" hidden=\"\">",
                        "<div style=\"background-image: url(&quot;./Blatt_files/b.png&quot;);\"></div>" },
        RelinkCase { "EveryPlaceOfTheAddress",
            "<div style=\"background:url('http://a.de/b.png')\"></div><a href=\"http://a.de/b.png\">b</a>"
            "<img data-lesarium-background=\"http://a.de/b.png\" src=\"b_files/b.png\">",
            "<div style=\"background:url('b_files/b.png')\"></div><a href=\"b_files/b.png\">b</a>" },
        RelinkCase { "LongerAddressesStay",
            "<div style=\"background:url(http://a.de/b.png?v=2)\"></div>"
            "<img data-lesarium-background=\"http://a.de/b.png\" src=\"b_files/b.png\">",
            "<div style=\"background:url(http://a.de/b.png?v=2)\"></div>" },
        RelinkCase { "UnsavedMarkerKeepsTheAddress",
            "<div style=\"background:url(http://a.de/b.png)\"></div>"
            "<img data-lesarium-background=\"http://a.de/b.png\" src=\"http://a.de/b.png\">",
            "<div style=\"background:url(http://a.de/b.png)\"></div>" },
        RelinkCase { "TwoBackgrounds",
            "<p style=\"background:url(&quot;http://a.de/1.png&quot;)\"></p>"
            "<p style=\"background:url(&quot;http://a.de/2.png&quot;)\"></p>"
            "<img data-lesarium-background=\"http://a.de/1.png\" src=\"f/1.png\">"
            "<img data-lesarium-background=\"http://a.de/2.png\" src=\"f/2.png\">",
            "<p style=\"background:url(&quot;f/1.png&quot;)\"></p><p "
            "style=\"background:url(&quot;f/2.png&quot;)\"></p>" },
        RelinkCase { "UnquotedUrl",
            "<div style=\"background:url(http://a.de/b.png)\"></div>"
            "<img data-lesarium-background=\"http://a.de/b.png\" src=\"b_files/b.png\">",
            "<div style=\"background:url(b_files/b.png)\"></div>" },
        RelinkCase { "AddressInsideALongerOneStays",
            "<a href=\"https://bild.example/klein?quelle=http://a.de/b.png\">b</a>"
            "<div style=\"background:url(&quot;http://a.de/b.png&quot;)\"></div>"
            "<img data-lesarium-background=\"http://a.de/b.png\" src=\"b_files/b.png\">",
            "<a href=\"https://bild.example/klein?quelle=http://a.de/b.png\">b</a>"
            "<div style=\"background:url(&quot;b_files/b.png&quot;)\"></div>" },
        RelinkCase { "MarkerWithoutSourceKeepsTheAddress",
            "<p style=\"background:url(&quot;http://a.de/b.png&quot;)\"></p>"
            "<img data-lesarium-background=\"http://a.de/b.png\" hidden=\"\">",
            "<p style=\"background:url(&quot;http://a.de/b.png&quot;)\"></p>" },
        RelinkCase { "MarkerWithoutAddress",
            "<p style=\"color:red\"></p><img data-lesarium-background=\"\" src=\"f/b.png\">",
            "<p style=\"color:red\"></p>" },
        RelinkCase { "NoMarkers", "<img src=\"http://a.de/b.png\">", "<img src=\"http://a.de/b.png\">" },
        RelinkCase { "UnclosedMarker", "<p></p><img data-lesarium-background=\"http://a",
            "<p></p><img data-lesarium-background=\"http://a" }),
    [](const testing::TestParamInfo<RelinkCase> &info) { return std::string(info.param.name); });

} // namespace
