// SPDX-License-Identifier: GPL-3.0-or-later
// When a page may ask the reader, and the words of its dialogs.

#include "browsing/PageDialogRule.h"

#include "browsing/PageDialogTexts.h"

#include <gtest/gtest.h>

namespace {

using Kind = PageDialogRequest::Kind;

PageDialogRequest request(Kind kind, const QString &site = QStringLiteral("www.zeitung.de"))
{
    PageDialogRequest asked;
    asked.kind = kind;
    asked.site = site;
    asked.message = QStringLiteral("Hallo");
    return asked;
}

PageDialogAnswer answered(bool silence)
{
    PageDialogAnswer answer;
    answer.accepted = true;
    answer.silence = silence;
    return answer;
}

TEST(PageDialogRule, OffersTheTickFromThePagesSecondDialogOnAndStartsAfreshOnAnotherPage)
{
    PageDialogRule rule;
    EXPECT_FALSE(rule.prepare(request(Kind::Alert)).offerSilence);
    rule.answered(answered(false));
    EXPECT_TRUE(rule.prepare(request(Kind::Confirm)).offerSilence);
    rule.newPage();
    EXPECT_FALSE(rule.prepare(request(Kind::Alert)).offerSilence);
}

TEST(PageDialogRule, TickSilencesThePageUntilAnotherPageIsShown)
{
    PageDialogRule rule;
    rule.answered(answered(false));
    EXPECT_FALSE(rule.silenced());
    rule.answered(answered(true));
    EXPECT_TRUE(rule.silenced());
    rule.newPage();
    EXPECT_FALSE(rule.silenced());
}

TEST(PageDialogRule, SilencedPageGetsNoAndNoTextButMayBeLeft)
{
    const struct {
        Kind kind;
        bool accepted;
    } cases[] = { { Kind::Alert, false }, { Kind::Confirm, false }, { Kind::Prompt, false }, { Kind::LeavePage, true },
        { Kind::Print, false } };
    for (const auto &expected : cases) {
        const PageDialogAnswer answer = PageDialogAnswer::unheard(expected.kind);
        EXPECT_EQ(answer.accepted, expected.accepted) << int(expected.kind);
        EXPECT_TRUE(answer.text.isNull());
    }
}

TEST(PageDialogTexts, NameTheSiteInGerman)
{
    const QString leave = QStringLiteral("Die Seite www.zeitung.de fragt, ob Sie sie wirklich verlassen möchten. Was "
                                         "Sie dort eingegeben haben, geht dabei vielleicht verloren.");
    const struct {
        const char *name;
        PageDialogRequest request;
        QString title;
        QString text;
        QString accept;
        QString cancel;
    } cases[] = {
        { "alert", request(Kind::Alert), "Meldung der Seite www.zeitung.de", "Hallo", "OK", "" },
        { "confirm", request(Kind::Confirm), "Frage der Seite www.zeitung.de", "Hallo", "OK", "Abbrechen" },
        { "prompt", request(Kind::Prompt), "Eingabe für die Seite www.zeitung.de", "Hallo", "OK", "Abbrechen" },
        { "leave", request(Kind::LeavePage), "Seite verlassen?", leave, "Verlassen", "Bleiben" },
        { "print", request(Kind::Print), "Seite drucken?",
            "Die Seite www.zeitung.de möchte gedruckt werden. Soll sie jetzt gedruckt werden?", "Drucken",
            "Abbrechen" },
        { "local file", request(Kind::Alert, QString()), "Meldung der Seite einer Datei auf diesem Rechner", "Hallo",
            "OK", "" },
        { "local file asks to be printed", request(Kind::Print, QString()), "Seite drucken?",
            "Die Seite einer Datei auf diesem Rechner möchte gedruckt werden. Soll sie jetzt gedruckt werden?",
            "Drucken", "Abbrechen" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const PageDialogTexts texts = PageDialogTexts::forRequest(row.request);
        EXPECT_EQ(texts.title, row.title);
        EXPECT_EQ(texts.text, row.text);
        EXPECT_EQ(texts.acceptButton, row.accept);
        EXPECT_EQ(texts.cancelButton, row.cancel);
    }
}

} // namespace
