// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A handbook as one document: its chapters in order, each with a title for the table of contents, and the
// pictures its text shows. Chapters refer to a picture as <img src="bild:NAME">.

#include <QIcon>
#include <QString>

#include <map>
#include <vector>

struct HandbookChapter {
    QString anchor; // the chapter's place in the document, for the table of contents
    QString title;
    QString html; // the chapter's body, a simple HTML fragment
};

struct Handbook {
    QString caption;
    std::vector<HandbookChapter> chapters;
    std::map<QString, QIcon> pictures;

    // The whole handbook as one HTML document: every chapter under its anchor.
    QString html() const;
};

// A chapter from a file of the program's resources; its title is the text of its first <h1>.
HandbookChapter chapterFromResource(const QString &anchor, const QString &path);
