// SPDX-License-Identifier: GPL-3.0-or-later
// Work off the GUI thread: its result comes back on the owner's thread from the event loop, a result of a run
// that was stopped or restarted never comes, and an owner that goes stops its run first.

#include "tools/BackgroundWork.h"

#include <QCoreApplication>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

class BackgroundWorkTest : public testing::Test {
protected:
    int argc = 0;
    QCoreApplication application { argc, nullptr };
};

// Works until it is asked to stop.
BackgroundWork::Delivery untilStopped(std::stop_token stop, std::atomic<bool> &started)
{
    started = true;
    while (!stop.stop_requested())
        std::this_thread::yield();
    return [] { ADD_FAILURE() << "a stopped run delivered"; };
}

TEST_F(BackgroundWorkTest, TheResultComesOnTheOwnersThreadFromTheEventLoopOnly)
{
    BackgroundWork work;
    std::atomic<bool> worked = false;
    std::thread::id workedOn;
    std::thread::id deliveredOn;
    work.start([&](std::stop_token) -> BackgroundWork::Delivery {
        workedOn = std::this_thread::get_id();
        worked = true;
        return [&] { deliveredOn = std::this_thread::get_id(); };
    });
    while (!worked)
        std::this_thread::yield();
    EXPECT_EQ(deliveredOn, std::thread::id()) << "delivered before the event loop ran";

    work.finish();
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_NE(workedOn, std::this_thread::get_id());
}

TEST_F(BackgroundWorkTest, AStoppedRunsResultNeverComesEvenWhenItWasAlreadyOnItsWay)
{
    BackgroundWork work;
    int first = 0;
    int second = 0;
    work.start([&](std::stop_token) -> BackgroundWork::Delivery { return [&] { ++first; }; });
    work.stop(); // the run has ended by now; its result waits in the event queue
    work.start([&](std::stop_token) -> BackgroundWork::Delivery { return [&] { ++second; }; });
    work.finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(BackgroundWorkTest, ARestartStopsTheRunningWork)
{
    BackgroundWork work;
    std::atomic<bool> started = false;
    work.start([&](std::stop_token stop) { return untilStopped(stop, started); });
    while (!started)
        std::this_thread::yield();
    int delivered = 0;
    work.start([&](std::stop_token) -> BackgroundWork::Delivery { return [&] { ++delivered; }; });
    work.finish();
    EXPECT_EQ(delivered, 1);
}

TEST_F(BackgroundWorkTest, AnOwnerThatGoesStopsItsRunFirst)
{
    auto work = std::make_unique<BackgroundWork>();
    std::atomic<bool> started = false;
    work->start([&](std::stop_token stop) { return untilStopped(stop, started); });
    while (!started)
        std::this_thread::yield();
    work.reset(); // returns only once the run has ended
    QCoreApplication::processEvents();
}

} // namespace
