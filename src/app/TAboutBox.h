#pragma once
// The about box: names the program and leads to the maker's pages.

#include <QWidget>

class TAboutBox : public QWidget {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
};
