// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small but complete PDF for the tests: one A4 page with a line of text, in a standard font.

#include <QByteArray>

QByteArray tinyPdf(const QByteArray &text);
