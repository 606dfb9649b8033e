// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDialogTexts.h"

namespace {

// The site as the dialog names it; a page from a local file has none.
QString siteName(const QString &site)
{
    return site.isEmpty() ? QStringLiteral("einer Datei auf diesem Rechner") : site;
}

} // namespace

PageDialogTexts PageDialogTexts::forRequest(const PageDialogRequest &request)
{
    const QString site = siteName(request.site);
    const QString ok = QStringLiteral("OK");
    const QString cancel = QStringLiteral("Abbrechen");
    switch (request.kind) {
    case PageDialogRequest::Kind::Alert:
        return { QStringLiteral("Meldung der Seite %1").arg(site), request.message, ok, {} };
    case PageDialogRequest::Kind::Confirm:
        return { QStringLiteral("Frage der Seite %1").arg(site), request.message, ok, cancel };
    case PageDialogRequest::Kind::Prompt:
        return { QStringLiteral("Eingabe für die Seite %1").arg(site), request.message, ok, cancel };
    case PageDialogRequest::Kind::LeavePage:
        return { QStringLiteral("Seite verlassen?"),
            QStringLiteral("Die Seite %1 fragt, ob Sie sie wirklich verlassen möchten. "
                           "Was Sie dort eingegeben haben, geht dabei vielleicht verloren.")
                .arg(site),
            QStringLiteral("Verlassen"), QStringLiteral("Bleiben") };
    case PageDialogRequest::Kind::Print:
        return { QStringLiteral("Seite drucken?"),
            QStringLiteral("Die Seite %1 möchte gedruckt werden. Soll sie jetzt gedruckt werden?").arg(site),
            QStringLiteral("Drucken"), cancel };
    }
    return {};
}

QString PageDialogTexts::silenceTick()
{
    return QStringLiteral("Keine weiteren Meldungen dieser Seite anzeigen");
}
