// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records the browser's events in order, each with the ready state the browser had at that moment.

#include "EventWait.h"
#include "platform/WebBrowser.h"

#include <QString>

#include <iosfwd>
#include <vector>

struct BrowserEvent {
    QString name;
    QString url;
    int readyState = 0;

    bool operator==(const BrowserEvent &other) const = default;
};

void PrintTo(const BrowserEvent &event, std::ostream *out);

class BrowserEventRecorder : public WebBrowserEvents {
public:
    explicit BrowserEventRecorder(const WebBrowser &browser);

    void BeforeNavigate2(const QString &url) override;
    void NavigateComplete2(const QString &url) override;
    void DocumentComplete(const QString &url) override;
    void NewWindow2(const QString &url) override;

    const std::vector<BrowserEvent> &events() const { return events_; }
    void clear() { events_.clear(); }
    int count(const QString &name) const;
    // Waits until the record holds at least that many DocumentComplete events.
    bool waitForDocumentComplete(int total = 1, int timeoutMs = defaultWaitMs);

private:
    void record(const char *name, const QString &url);

    const WebBrowser &browser_;
    std::vector<BrowserEvent> events_;
};
