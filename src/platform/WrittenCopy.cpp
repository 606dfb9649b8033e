// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrittenCopy.h"

#include "SavedCopySeal.h"

#include <QFileInfo>

// A folder at the path counts as missing too; only a file goes on to be sealed.
WrittenCopy checkWrittenCopy(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return WrittenCopy::Missing;
    return sealSavedCopy(file) ? WrittenCopy::Sealed : WrittenCopy::Unsealed;
}
