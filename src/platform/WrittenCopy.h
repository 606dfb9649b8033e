// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last step of saving a page complete: the engine reports a page save that could not write its file as
// completed all the same, so the file is looked for before it is sealed (see SavedCopySeal).

#include <QString>

enum class WrittenCopy {
    // No page file stands at the path.
    Missing,
    // The page file is there but could not be sealed.
    Unsealed,
    // The page file is there and sealed.
    Sealed,
};

// Whether the page file the engine reported saved is there, and then seals it in place.
WrittenCopy checkWrittenCopy(const QString &file);
