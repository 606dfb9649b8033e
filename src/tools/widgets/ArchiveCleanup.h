// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive window's controls for keeping the store within bounds: "Ältere Kopien löschen..." for the copies
// before the last days of the chosen papers or of all, and the rule "nur die letzten N Tage behalten", which
// the saving of the front pages applies to the papers it saved. Setting the rule deletes nothing by itself.

#include <QWidget>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class UserSettings;

class ArchiveCleanup : public QWidget {
    Q_OBJECT
public:
    ArchiveCleanup(UserSettings &settings, QWidget *parent);

    // The rule as stored, shown again.
    void showKeepRule();
    // The days the older copies are counted from, and whether all papers are meant or only the chosen ones.
    int keptDays() const;
    bool allPapers() const;

    QSpinBox *OlderDays = nullptr;
    QRadioButton *ChosenPapers = nullptr;
    QRadioButton *AllPapers = nullptr;
    QPushButton *DeleteOlderButton = nullptr;
    QCheckBox *KeepRule = nullptr;
    QSpinBox *KeepDays = nullptr;

signals:
    void deleteOlderRequested();

private:
    QWidget *buildOlderRow();
    QWidget *buildKeepRow();
    void storeKeepRule();
    void nameKeepRule();

    UserSettings &settings_;
};
