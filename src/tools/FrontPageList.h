// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which newspapers the command that saves front pages takes: those of the personal selection, or those
// below a node of the catalogue tree, each with the path the tree shows for it and its catalogue address.

#include <QString>

#include <string>
#include <vector>

struct FrontPage {
    // As the bottom panel shows it for the newspaper: "Land / Gruppe / Titel".
    QString pathText;
    QString title;
    QString address;
};

// Every newspaper of the lines that has a web address, in the lines' order.
std::vector<FrontPage> frontPagesOf(const std::vector<std::string> &lines);

// The newspapers below a tree node, given by the raw fields from its country down to the node itself (one
// for a country, two for a group, three for a title): the lines whose leading fields equal them.
std::vector<FrontPage> frontPagesBelow(
    const std::vector<std::string> &lines, const std::vector<std::string> &nodeFields);
