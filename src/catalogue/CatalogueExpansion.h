// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that turn catalogue lines into tree nodes: the top level of countries, and the children of
// one opened node. They work on the raw bytes of the lines; the tree widget only shows the result.

#include <string>
#include <string_view>
#include <vector>

namespace CatalogueExpansion {

// The kind of a node, which is also its picture: globe, city skyline, rolled newspaper.
enum Level { Country = 0, Group = 1, Title = 2 };

struct Node {
    std::string_view text; // the padded field, a slice of a line
    Level level;
};

struct Build {
    std::vector<Node> nodes; // in the order of adding
    // Every address a matching title sets, in order; the last one stays in the address field.
    std::vector<std::string_view> addresses;
};

// One country node per run of lines with equal country keys. The comparison key starts empty, so empty
// keys at the top of the list add no node; an empty key further down adds a node with an empty text.
Build topLevel(const std::vector<std::string> &lines);

// The children of a node with the raw text `nodeText`, matched against every line by three independent
// tests: an equal country adds the line's group (unless the line continues the run of the previous group
// added), an equal group adds the line's title (titles are never merged), an equal title sets the line's
// address. Matching goes by the text alone, whatever the node's level.
Build expand(const std::vector<std::string> &lines, std::string_view nodeText);

} // namespace CatalogueExpansion
