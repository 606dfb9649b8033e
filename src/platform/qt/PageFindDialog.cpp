// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFindDialog.h"

#include "PdfReadWait.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>

namespace {

template <typename Control> Control *named(Control *control, const char *name, const QString &spoken)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(spoken);
    return control;
}

} // namespace

PageFindDialog::PageFindDialog(QWebEnginePage *page, QWidget *parent)
    : QDialog(parent)
    , page_(page)
    , readWait_(new PdfReadWait(page, this))
{
    setObjectName(QStringLiteral("FindDialog"));
    // Its own caption, apart from the find dialog of the offline search.
    setWindowTitle(QStringLiteral("Suchen auf der Seite"));
    setModal(false);
    buildControls();
    // A new document starts a new search, also for the same text.
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        if (!searchedText_.isEmpty())
            endSearch();
        result_->clear();
    });
}

void PageFindDialog::buildControls()
{
    text_ = named(new QLineEdit(this), "FindText", QStringLiteral("Suchen nach"));
    auto *textLabel = new QLabel(QStringLiteral("Suchen &nach:"), this);
    textLabel->setBuddy(text_);

    matchCase_ = named(new QCheckBox(QStringLiteral("&Groß-/Kleinschreibung beachten"), this), "MatchCase",
        QStringLiteral("Groß- und Kleinschreibung beachten"));
    auto *direction = named(new QGroupBox(QStringLiteral("Richtung"), this), "Direction", QStringLiteral("Richtung"));
    up_ = named(new QRadioButton(QStringLiteral("Nach &oben"), direction), "DirectionUp", QStringLiteral("Nach oben"));
    down_ = named(
        new QRadioButton(QStringLiteral("Nach &unten"), direction), "DirectionDown", QStringLiteral("Nach unten"));
    down_->setChecked(true);
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);

    findNext_
        = named(new QPushButton(QStringLiteral("&Weitersuchen"), this), "FindNext", QStringLiteral("Weitersuchen"));
    findNext_->setDefault(true);
    findNext_->setEnabled(false);
    auto *close = named(new QPushButton(QStringLiteral("Schließen"), this), "CloseFind", QStringLiteral("Schließen"));
    // No name of its own: a screen reader speaks the result line's current text.
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("FindResult"));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(findNext_);
    buttons->addWidget(close);
    buttons->addStretch();
    auto *layout = new QGridLayout(this);
    layout->addWidget(textLabel, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(matchCase_, 1, 0, 1, 2);
    layout->addWidget(direction, 2, 0, 1, 2);
    layout->addWidget(result_, 3, 0, 1, 2);
    layout->addLayout(buttons, 0, 2, 4, 1);

    connect(text_, &QLineEdit::textChanged, this, [this](const QString &text) {
        findNext_->setEnabled(!text.isEmpty());
        result_->clear();
    });
    connect(findNext_, &QPushButton::clicked, this, &PageFindDialog::findNext);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void PageFindDialog::present()
{
    show();
    raise();
    activateWindow();
    text_->setFocus();
    text_->selectAll();
}

// A PDF is searched once the viewer has read it; the search then takes the dialog's text and options as they
// stand.
void PageFindDialog::findNext()
{
    if (text_->text().isEmpty())
        return;
    readWait_->whenReadable(
        [this] { search(); }, [this] { result_->setText(QStringLiteral("Die PDF-Ausgabe wird noch gelesen ...")); });
}

void PageFindDialog::search()
{
    const QString text = text_->text();
    if (text.isEmpty())
        return;
    QWebEnginePage::FindFlags flags;
    if (matchCase_->isChecked())
        flags |= QWebEnginePage::FindCaseSensitively;
    if (up_->isChecked())
        flags |= QWebEnginePage::FindBackward;
    // The engine keeps the options of a running search for the same text; changed ones need a fresh start.
    if (text == searchedText_ && flags != searchedFlags_)
        endSearch();
    searchedText_ = text;
    searchedFlags_ = flags;
    QPointer<PageFindDialog> self(this);
    page_->findText(text, flags, [self](const QWebEngineFindTextResult &result) {
        if (self)
            self->showResult(result);
    });
}

void PageFindDialog::showResult(const QWebEngineFindTextResult &result)
{
    if (result.numberOfMatches() == 0) {
        result_->setText(QStringLiteral("Der Suchbegriff wurde nicht gefunden."));
        // The engine would answer the same text from this search again, also once the page has changed.
        endSearch();
        return;
    }
    result_->setText(QStringLiteral("Treffer %1 von %2").arg(result.activeMatch()).arg(result.numberOfMatches()));
}

void PageFindDialog::endSearch()
{
    page_->findText(QString());
    searchedText_.clear();
}

void PageFindDialog::hideEvent(QHideEvent *event)
{
    readWait_->cancel();
    endSearch();
    result_->clear();
    QDialog::hideEvent(event);
}
