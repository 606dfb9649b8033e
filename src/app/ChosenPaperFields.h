// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chosen newspaper over the main window's path panel (Panel1) and hidden address field (Edit1).

#include "roles/ChosenPaper.h"

class QLabel;
class QLineEdit;

class ChosenPaperFields : public ChosenPaper {
public:
    ChosenPaperFields(QLabel *Panel1, QLineEdit *Edit1);

    QString pathText() const override;
    void setPathText(const QString &text) override;
    void resetPathText() override;
    QString address() const override;
    void setAddress(const QString &address) override;

private:
    QLabel *Panel1_;
    QLineEdit *Edit1_;
};
