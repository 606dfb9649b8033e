#include "TAboutBox.h"

TAboutBox::TAboutBox(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Lesarium"));
    resize(407, 383);
}
