// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserEventRecorder.h"

#include "EventWait.h"

#include <algorithm>
#include <ostream>

void PrintTo(const BrowserEvent &event, std::ostream *out)
{
    *out << event.name.toStdString() << '(' << event.url.toStdString() << ") at ready state " << event.readyState;
}

BrowserEventRecorder::BrowserEventRecorder(const WebBrowser &browser)
    : browser_(browser)
{
}

void BrowserEventRecorder::BeforeNavigate2(const QString &url)
{
    record("BeforeNavigate2", url);
}

void BrowserEventRecorder::NavigateComplete2(const QString &url)
{
    record("NavigateComplete2", url);
}

void BrowserEventRecorder::DocumentComplete(const QString &url)
{
    record("DocumentComplete", url);
}

void BrowserEventRecorder::NewWindow2(const QString &url)
{
    record("NewWindow2", url);
}

int BrowserEventRecorder::count(const QString &name) const
{
    return int(std::count_if(events_.begin(), events_.end(), [&](const BrowserEvent &e) { return e.name == name; }));
}

bool BrowserEventRecorder::waitForDocumentComplete(int total, int timeoutMs)
{
    return waitUntil([&] { return count(QStringLiteral("DocumentComplete")) >= total; }, timeoutMs);
}

void BrowserEventRecorder::record(const char *name, const QString &url)
{
    events_.push_back({ QString::fromLatin1(name), url, browser_.ReadyState() });
}
