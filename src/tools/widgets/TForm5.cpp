#include "TForm5.h"

TForm5::TForm5(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Lesarium - Email-Liste der aktuellen Webseite"));
    resize(525, 202);
}
