#include "TForm2.h"

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Lesarium 1.5 - Auswahl Ihrer bevorzugten Zeitungen..."));
    resize(708, 480);
}
