// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a list of ticked items presents itself to screen readers: a list whose rows are check items with the
// action "Toggle", which ticks or unticks the row as the space bar does. (Qt's own rows offer "Toggle" too,
// but it only selects them.)

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

class QListWidget;
class QListWidgetItem;

class CheckListAccessible : public QAccessibleWidget {
public:
    explicit CheckListAccessible(QListWidget *list);
    ~CheckListAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // Tells listeners that a row's tick changed.
    static void announceTick(QListWidget *list, int row);

private:
    QListWidget *list() const;
    // Row objects are made on demand and dropped whenever the rows change.
    void dropRows() const;

    mutable std::vector<QAccessible::Id> rows_;
    std::vector<QMetaObject::Connection> connections_;
};

// One row of such a list.
class CheckListRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckListRowAccessible(QListWidget *list, int row);

    int row() const { return row_; }
    const QListWidget *list() const { return list_; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QListWidgetItem *item() const;

    QPointer<QListWidget> list_;
    int row_;
};
