#pragma once
// Entry of a help program: shows one German help text in a window of its own.

#include <QString>

// Shows the text (simple HTML) under the caption; "--maximized" among the arguments opens it maximised.
int runHelpWindow(int argc, char **argv, const QString &caption, const QString &html);
