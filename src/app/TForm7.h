#pragma once
// The question at exit whether to hang up the online connection.

#include <QWidget>

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
};
