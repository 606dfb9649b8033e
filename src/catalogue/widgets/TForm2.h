#pragma once
// The personal selection editor: picks newspapers of the full catalogue for the personal catalogue.

#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
};
