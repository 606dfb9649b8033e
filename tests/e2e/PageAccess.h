// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reaching into the page of a real browser view from a test: run a script, read the text, click an element
// through the window system as a user would.

#include <QPoint>
#include <QString>
#include <QVariant>

class QWebEnginePage;
class QWidget;

QWebEnginePage *pageOf(QWidget *browserView);
// Runs the script in the page's own world and returns its value (invalid after a timeout).
QVariant evaluateInPage(QWidget *browserView, const QString &script);
QString pageText(QWidget *browserView);
// Centre of the element with the id, in the view's coordinates.
QPoint elementCentre(QWidget *browserView, const QString &elementId);
// Presses and releases the button over the point of the widget, through the widget's window.
void clickThroughWindow(QWidget *widget, QPoint position, Qt::MouseButton button);
void clickElement(QWidget *browserView, const QString &elementId, Qt::MouseButton button = Qt::LeftButton);
