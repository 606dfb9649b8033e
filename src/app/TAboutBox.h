// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: names the program and hands the maker's web pages and mail address to the desktop.
// Shown without blocking the main window; "&OK" only hides it.

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class Shell;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(std::shared_ptr<Shell> shell, QWidget *parent = nullptr);

    void OKButtonClick();
    void Button1Click();
    void Button3Click();
    void Button2Click();

    QWidget *Panel1 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Label3 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *OKButton = nullptr;

private:
    void buildPanel();
    QLabel *makeLabel(const char *name, const QString &text, QRect geometry, bool navy);
    QPushButton *makeButton(const char *name, const QString &caption, const QString &hint, QRect geometry);

    std::shared_ptr<Shell> shell_;
};
