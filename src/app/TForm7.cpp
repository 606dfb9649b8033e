#include "TForm7.h"

TForm7::TForm7(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Lesarium - Internetverbindung trennen"));
    resize(689, 112);
}
