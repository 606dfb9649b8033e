// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddressRule.h"

namespace {

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

namespace AddressRule {

bool isWebAddress(const QString &address)
{
    qsizetype begin = 0;
    qsizetype end = address.size();
    while (begin < end && isBlankOrControl(address[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(address[end - 1]))
        --end;
    const QStringView head = QStringView(address).mid(begin, qMin<qsizetype>(7, end - begin));
    return head == u"http://" || head == u"https:/" || head == u"HTTP://";
}

} // namespace AddressRule
