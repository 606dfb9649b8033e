// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageLogins.h"

#include "platform/Dialogs.h"

PageLogins::PageLogins(Dialogs &dialogs, QWidget *window)
    : dialogs_(dialogs)
    , window_(window)
{
}

std::optional<LoginCredentials> PageLogins::ask(const LoginRequest &request)
{
    const std::optional<LoginDialog> dialog = prompt_.question(request);
    if (!dialog)
        return std::nullopt;
    const std::optional<LoginCredentials> answer = dialogs_.askLogin(window_, *dialog);
    prompt_.answered(request, answer);
    return answer;
}
