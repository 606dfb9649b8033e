// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A request to end the program that stays pending until the main event loop would start.
// Message boxes opened after it close at once, as they would on meeting a posted quit message.

class QuitRequest {
public:
    void request() { requested_ = true; }
    bool requested() const { return requested_; }

private:
    bool requested_ = false;
};
