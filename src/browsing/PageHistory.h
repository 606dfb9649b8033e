// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own page history: how many pages were counted since the last reset, which of them is
// on screen, and which move (back or forward) was asked for and waits for its page. The counters follow
// only these rules and may drift from the browser's history; a failed move repairs them.

#include <cstdint>

class PageHistory {
public:
    enum class Move { None, Back, Forward };

    std::int32_t HistoryCount = 0;
    std::int32_t HistoryPosition = 0;
    Move PendingMove = Move::None;

    // Show and restart begin a new history.
    void reset();
    // A document has completed: a pending move shifts the position, otherwise a new page is counted.
    void documentCompleted();
    // Whether the browser may be asked to move; the move is asked for (PendingMove set) either way.
    bool requestBack();
    bool requestForward();
    // Reload stays on the last counted page.
    void reload();
    // The reloaded document has completed: it is no new page, so nothing is counted.
    void reloadCompleted();
    // A load was stopped before it showed anything: the browser stayed, so a move asked for is dropped.
    void loadStopped();
    // A failed move lowers the counters to what the browser can still reach.
    void AppException();

    bool canGoBack() const;
    bool canGoForward() const;
};
