// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's own find dialog: a modeless German dialog that searches the page it belongs to, with
// match case and direction, and tells how many matches there are. A PDF it searches once the viewer has read it.

#include <QDialog>
#include <QWebEnginePage>

class PdfReadWait;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWebEngineFindTextResult;

class PageFindDialog : public QDialog {
    Q_OBJECT
public:
    PageFindDialog(QWebEnginePage *page, QWidget *parent);

    // Shows the dialog, or brings it to the front when it is open, with its search text selected.
    void present();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls();
    void findNext();
    void search();
    void showResult(const QWebEngineFindTextResult &result);
    void endSearch();

    QWebEnginePage *page_;
    PdfReadWait *readWait_;
    QLineEdit *text_ = nullptr;
    QCheckBox *matchCase_ = nullptr;
    QRadioButton *up_ = nullptr;
    QRadioButton *down_ = nullptr;
    QPushButton *findNext_ = nullptr;
    QLabel *result_ = nullptr;
    // The search the engine is in the middle of; another text or other options start a new one.
    QString searchedText_;
    QWebEnginePage::FindFlags searchedFlags_;
};
