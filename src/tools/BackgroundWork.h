// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that runs off the GUI thread and hands its result back on this object's thread, one run at a time: a new
// start stops the last run (asks it to stop and waits for it) and drops its result, so no late result of an
// older run overwrites a newer one.

#include <QObject>

#include <functional>
#include <stop_token>
#include <thread>

class BackgroundWork : public QObject {
public:
    // What the work hands back: run on this object's thread, from the event loop.
    using Delivery = std::function<void()>;
    // The work, on a thread of its own; it should end soon once stop is requested.
    using Work = std::function<Delivery(std::stop_token stop)>;

    explicit BackgroundWork(QObject *parent = nullptr);
    ~BackgroundWork() override;

    // The delivery comes later, never from inside this call, and not at all once the run was stopped,
    // restarted, or this object is gone.
    void start(Work work);
    void stop();
    // Waits for the run and hands its result over now: for tests, which wait for the state and not for time.
    void finish();

private:
    std::jthread thread_;
    // Counts the runs; a delivery of any but the latest is dropped.
    quint64 run_ = 0;
};
