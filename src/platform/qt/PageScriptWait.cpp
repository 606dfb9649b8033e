// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageScriptWait.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>

std::optional<QVariant> waitForScriptValue(QWebEnginePage &page, const QString &script, int timeoutMs)
{
    // Shared with the callback, which may still come after the wait has given up.
    auto answer = std::make_shared<std::optional<QVariant>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [answer, waiting](const QVariant &value) {
        *answer = value;
        if (waiting)
            waiting->quit();
    });
    if (!*answer) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return *answer;
}
