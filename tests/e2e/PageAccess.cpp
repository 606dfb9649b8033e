// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageAccess.h"

#include "EventWait.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

QWebEnginePage *pageOf(QWidget *browserView)
{
    return qobject_cast<QWebEngineView *>(browserView)->page();
}

QVariant evaluateInPage(QWidget *browserView, const QString &script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    pageOf(browserView)->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    waitUntil([&] { return result->has_value(); });
    return result->value_or(QVariant());
}

QString pageText(QWidget *browserView)
{
    auto result = std::make_shared<std::optional<QString>>();
    pageOf(browserView)->toPlainText([result](const QString &text) { *result = text; });
    waitUntil([&] { return result->has_value(); });
    return result->value_or(QString());
}

QPoint elementCentre(QWidget *browserView, const QString &elementId)
{
    const QVariantList centre = evaluateInPage(browserView,
        QStringLiteral("(() => { const r = document.getElementById('%1').getBoundingClientRect();"
                       " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()")
            .arg(elementId))
                                    .toList();
    return centre.size() == 2 ? QPoint(centre[0].toInt(), centre[1].toInt()) : QPoint(-1, -1);
}

void clickThroughWindow(QWidget *widget, QPoint position, Qt::MouseButton button)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window, position));
}

void clickElement(QWidget *browserView, const QString &elementId, Qt::MouseButton button)
{
    const QPoint centre = elementCentre(browserView, elementId);
    if (centre == QPoint(-1, -1)) {
        ADD_FAILURE() << "no element " << elementId.toStdString() << " on the page";
        return;
    }
    clickThroughWindow(browserView, centre, button);
}
