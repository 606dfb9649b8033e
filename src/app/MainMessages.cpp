// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMessages.h"

#include "platform/Dialogs.h"

MainMessages::MainMessages(Dialogs &dialogs, QWidget *window, std::function<void()> beforeMessage)
    : dialogs_(dialogs)
    , window_(window)
    , beforeMessage_(std::move(beforeMessage))
{
}

void MainMessages::inform(QWidget *owner, const QString &text)
{
    beforeMessage_();
    dialogs_.showMessage(owner ? owner : window_, text);
}
