// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers a page's requests for the reader's devices and attention at once, without asking: a newspaper
// needs neither the reader's location nor notifications, and never the camera, microphone or screen.

class QWebEnginePage;

void refusePermissionRequests(QWebEnginePage &page);
