// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom remembered per site in the user's settings file: what a written file gives back, and that a value
// or file that cannot be understood gives the page's own size.

#include "browsing/SiteZoom.h"

#include "fakes/FileText.h"
#include "platform/SettingsFile.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

void write(const std::filesystem::path &file, const std::string &content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

class SiteZoomFile : public testing::Test {
protected:
    std::filesystem::path file() const { return SettingsFile::in(folder.path().toStdString()); }

    QTemporaryDir folder;
};

TEST_F(SiteZoomFile, WhatIsRememberedComesBackAfterARestartForThatSiteOnly)
{
    {
        SettingsFile settings(file());
        SiteZoom zoom(settings);
        zoom.remember(QStringLiteral("www.zeitung.de"), 1.5);
        zoom.remember(QStringLiteral("local files"), 0.8);
    }
    SettingsFile settings(file());
    const SiteZoom zoom(settings);
    EXPECT_DOUBLE_EQ(zoom.zoomFor(QStringLiteral("www.zeitung.de")), 1.5);
    EXPECT_DOUBLE_EQ(zoom.zoomFor(QStringLiteral("local files")), 0.8);
    EXPECT_DOUBLE_EQ(zoom.zoomFor(QStringLiteral("zeitung.de")), 1);
    EXPECT_DOUBLE_EQ(zoom.zoomFor(QString()), 1);
}

TEST_F(SiteZoomFile, TheOwnSizeAndForgettingRemoveTheEntry)
{
    SettingsFile settings(file());
    SiteZoom zoom(settings);
    zoom.remember(QStringLiteral("a.de"), 2);
    zoom.remember(QStringLiteral("b.de"), 2);
    zoom.remember(QStringLiteral("a.de"), 1);
    zoom.forget(QStringLiteral("b.de"));
    EXPECT_EQ(settings.value(QStringLiteral("Zoom/a.de")), std::nullopt);
    EXPECT_EQ(settings.value(QStringLiteral("Zoom/b.de")), std::nullopt);
    EXPECT_EQ(fileText(file()).find("a.de"), std::string::npos) << fileText(file());
}

// A page without a host (about:blank, an empty address) shares its zoom with no other page.
TEST_F(SiteZoomFile, APageWithoutASiteKeepsNoZoom)
{
    SettingsFile settings(file());
    SiteZoom zoom(settings);
    zoom.remember(QString(), 2);
    EXPECT_DOUBLE_EQ(zoom.zoomFor(QString()), 1);
    EXPECT_EQ(fileText(file()), "");
}

TEST_F(SiteZoomFile, AValueThatIsNoUsableZoomGivesTheOwnSize)
{
    const struct {
        const char *name, *line;
        double zoom;
    } rows[] = {
        { "a level", "www.zeitung.de=1.25", 1.25 },
        { "between levels", "www.zeitung.de=1.3", 1.3 },
        { "a word", "www.zeitung.de=gross", 1 },
        { "empty", "www.zeitung.de=", 1 },
        { "German decimal comma", "www.zeitung.de=\"1,5\"", 1 },
        { "a list", "www.zeitung.de=1.5, 2", 1 },
        { "too small", "www.zeitung.de=0.01", 1 },
        { "too large", "www.zeitung.de=100", 1 },
        { "negative", "www.zeitung.de=-2", 1 },
        { "not a number", "www.zeitung.de=nan", 1 },
        { "infinite", "www.zeitung.de=inf", 1 },
        { "a group instead of a value", "www.zeitung.de\\breite=2", 1 },
        { "binary", "www.zeitung.de=\x01\xff\xfe\x80", 1 },
    };
    for (const auto &row : rows) {
        write(file(), std::string("[Zoom]\n") + row.line + "\n");
        SettingsFile settings(file());
        EXPECT_DOUBLE_EQ(SiteZoom(settings).zoomFor(QStringLiteral("www.zeitung.de")), row.zoom) << row.name;
    }
}

// The file holds nothing but zooms; what cannot be read in it is dropped when the next zoom is written.
TEST_F(SiteZoomFile, AFileOfGarbageGivesTheOwnSizeAndServesAgainAfterTheNextChoice)
{
    const struct {
        const char *name;
        std::string content;
    } rows[] = {
        { "binary garbage", std::string("\x00\xff\x7f[[[=\n\x00", 9) },
        { "a section never closed", "[Zoom\nwww.zeitung.de=2\n" },
    };
    for (const auto &row : rows) {
        write(file(), row.content);
        SettingsFile settings(file());
        SiteZoom zoom(settings);
        EXPECT_DOUBLE_EQ(zoom.zoomFor(QStringLiteral("www.zeitung.de")), 1) << row.name;
        zoom.remember(QStringLiteral("www.zeitung.de"), 2);
        SettingsFile again(file());
        EXPECT_DOUBLE_EQ(SiteZoom(again).zoomFor(QStringLiteral("www.zeitung.de")), 2) << row.name;
    }
}

TEST_F(SiteZoomFile, AFolderInPlaceOfTheFileGivesTheOwnSizeAndStays)
{
    std::filesystem::create_directories(file());
    SettingsFile settings(file());
    SiteZoom zoom(settings);
    EXPECT_DOUBLE_EQ(zoom.zoomFor(QStringLiteral("www.zeitung.de")), 1);
    zoom.remember(QStringLiteral("www.zeitung.de"), 2);
    EXPECT_DOUBLE_EQ(zoom.zoomFor(QStringLiteral("www.zeitung.de")), 1);
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

} // namespace
