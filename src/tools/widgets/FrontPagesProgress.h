// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window that shows the saving of front pages: "n von m" with a bar, the titles loading, and
// "Abbrechen". It blocks nothing: the main window stays usable meanwhile.

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class FrontPagesProgress : public QWidget {
    Q_OBJECT
public:
    explicit FrontPagesProgress(QWidget *parent);

    void showProgress(const QString &countText, int ended, int total, const QStringList &loadingTitles);

    QLabel *LabelCount = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QListWidget *ListBoxTitles = nullptr;
    QPushButton *ButtonCancel = nullptr;

signals:
    void cancelRequested();

protected:
    // Closing the window stops the saving like "Abbrechen".
    void closeEvent(QCloseEvent *event) override;
};
