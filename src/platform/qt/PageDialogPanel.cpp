// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDialogPanel.h"

#include "browsing/PageDialogTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int panelWidth = 460;
constexpr int margin = 12;

// Closing the handle hides the panel at once and deletes it from the event loop, as it may be closed from
// inside one of its own buttons.
class PanelHandle : public OpenPageDialog {
public:
    explicit PanelHandle(QWidget *panel)
        : panel_(panel)
    {
    }
    ~PanelHandle() override
    {
        if (!panel_)
            return;
        panel_->hide();
        panel_->deleteLater();
    }

private:
    QPointer<QWidget> panel_;
};

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // the page's own words, never markup
    label->setWordWrap(true);
    return label;
}

} // namespace

std::unique_ptr<OpenPageDialog> PageDialogPanel::open(
    QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply)
{
    auto *panel = new PageDialogPanel(browserView, request, std::move(reply));
    panel->place();
    panel->show();
    panel->raise();
    QWidget *first = panel->text_;
    if (!first)
        first = panel->findChild<QPushButton *>(QStringLiteral("accept"));
    first->setFocus(Qt::OtherFocusReason);
    return std::make_unique<PanelHandle>(panel);
}

PageDialogPanel::PageDialogPanel(QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply)
    : QFrame(browserView->parentWidget())
    , view_(browserView)
    , reply_(std::move(reply))
{
    setObjectName(QStringLiteral("PageDialog"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    build(request);
    browserView->installEventFilter(this);
}

void PageDialogPanel::build(const PageDialogRequest &request)
{
    const PageDialogTexts texts = PageDialogTexts::forRequest(request);
    setAccessibleName(texts.title);
    auto *layout = new QVBoxLayout(this);
    auto *title = plainLabel(texts.title, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    if (!texts.text.isEmpty())
        layout->addWidget(plainLabel(texts.text, this));
    if (request.kind == PageDialogRequest::Kind::Prompt) {
        text_ = new QLineEdit(request.defaultText, this);
        layout->addWidget(text_);
    }
    if (request.offerSilence) {
        silence_ = new QCheckBox(PageDialogTexts::silenceTick(), this);
        layout->addWidget(silence_);
    }
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *accept = buttons->addButton(texts.acceptButton, QDialogButtonBox::AcceptRole);
    accept->setObjectName(QStringLiteral("accept"));
    accept->setDefault(true);
    connect(accept, &QPushButton::clicked, this, [this] { answer(true); });
    if (!texts.cancelButton.isEmpty()) {
        QPushButton *cancel = buttons->addButton(texts.cancelButton, QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("cancel"));
        connect(cancel, &QPushButton::clicked, this, [this] { answer(false); });
    }
    layout->addWidget(buttons);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void PageDialogPanel::place()
{
    if (!view_)
        return;
    const QRect area = view_->geometry();
    const int width = std::min(panelWidth, std::max(area.width() - 2 * margin, 200));
    resize(width, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
    move(area.left() + (area.width() - width) / 2, area.top() + margin);
}

bool PageDialogPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            place();
        return false;
    }
    // Enter and Escape belong to the dialog, even where the main window has a shortcut on them.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (key != Qt::Key_Escape && !enter)
            return false;
        event->accept();
        if (event->type() != QEvent::KeyPress)
            return true;
        // Enter on a button with the focus presses that one; elsewhere it gives the dialog's answer.
        if (auto *button = qobject_cast<QPushButton *>(watched); button && enter)
            button->click();
        else
            answer(enter);
        return true;
    }
    return false;
}

void PageDialogPanel::answer(bool accepted)
{
    if (!reply_)
        return;
    PageDialogAnswer given;
    given.accepted = accepted;
    if (accepted && text_)
        given.text = text_->text();
    given.silence = silence_ && silence_->isChecked();
    const PageDialogReply reply = std::exchange(reply_, nullptr);
    hide();
    reply(given);
}
