// SPDX-License-Identifier: GPL-3.0-or-later
// What the status line says when a page completes: loaded, loaded with the server's error code, or not loaded
// and why, from the engine's error numbers.

#include "browsing/LoadStatusText.h"

#include "fakes/StatusTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadStatusText, NamesTheReasonForEachKindOfFailure)
{
    const struct {
        const char *name;
        LoadResult result;
        QString text;
    } cases[] = {
        { "loaded", LoadResult::fromHttpStatus(200), StatusComplete },
        { "redirect answered", LoadResult::fromHttpStatus(304), StatusComplete },
        { "cancelled load", LoadResult::fromNetError(-3), StatusComplete },
        { "no error", LoadResult::fromNetError(0), StatusComplete },
        { "last code before the errors", LoadResult::fromHttpStatus(399), StatusComplete },
        { "bad request", LoadResult::fromHttpStatus(400),
            "Seite geladen, der Server meldet aber Fehler 400 (ungültige Anfrage)." },
        { "login needed", LoadResult::fromHttpStatus(401),
            "Seite geladen, der Server meldet aber Fehler 401 (Anmeldung erforderlich)." },
        { "forbidden", LoadResult::fromHttpStatus(403),
            "Seite geladen, der Server meldet aber Fehler 403 (Zugriff verweigert)." },
        { "not found", LoadResult::fromHttpStatus(404),
            "Seite geladen, der Server meldet aber Fehler 404 (Seite nicht gefunden)." },
        { "gone", LoadResult::fromHttpStatus(410),
            "Seite geladen, der Server meldet aber Fehler 410 (Seite entfernt)." },
        { "too many requests", LoadResult::fromHttpStatus(429),
            "Seite geladen, der Server meldet aber Fehler 429 (zu viele Anfragen)." },
        { "server error", LoadResult::fromHttpStatus(500),
            "Seite geladen, der Server meldet aber Fehler 500 (interner Fehler des Servers)." },
        { "bad gateway", LoadResult::fromHttpStatus(502),
            "Seite geladen, der Server meldet aber Fehler 502 (Weiterleitung gestört)." },
        { "service unavailable", LoadResult::fromHttpStatus(503),
            "Seite geladen, der Server meldet aber Fehler 503 (Dienst nicht verfügbar)." },
        { "gateway timeout", LoadResult::fromHttpStatus(504),
            "Seite geladen, der Server meldet aber Fehler 504 (Weiterleitung gestört)." },
        { "unnamed code beside named ones", LoadResult::fromHttpStatus(501),
            "Seite geladen, der Server meldet aber Fehler 501." },
        { "unnamed code", LoadResult::fromHttpStatus(418), "Seite geladen, der Server meldet aber Fehler 418." },
        { "no host", LoadResult::fromNetError(-105),
            "Seite konnte nicht geladen werden: Der Server dieser Adresse wurde nicht gefunden." },
        { "name lookup failed", LoadResult::fromNetError(-137),
            "Seite konnte nicht geladen werden: Der Server dieser Adresse wurde nicht gefunden." },
        { "refused", LoadResult::fromNetError(-102),
            "Seite konnte nicht geladen werden: Der Server hat die Verbindung abgelehnt." },
        { "certificate", LoadResult::fromNetError(-202),
            "Seite konnte nicht geladen werden: Das Sicherheitszertifikat der Seite ist nicht vertrauenswürdig; zu "
            "Ihrem Schutz wurde die Verbindung nicht aufgebaut." },
        { "first certificate error", LoadResult::fromNetError(-200),
            "Seite konnte nicht geladen werden: Das Sicherheitszertifikat der Seite ist nicht vertrauenswürdig; zu "
            "Ihrem Schutz wurde die Verbindung nicht aufgebaut." },
        { "last certificate error", LoadResult::fromNetError(-299),
            "Seite konnte nicht geladen werden: Das Sicherheitszertifikat der Seite ist nicht vertrauenswürdig; zu "
            "Ihrem Schutz wurde die Verbindung nicht aufgebaut." },
        { "just after the certificate errors", LoadResult::fromNetError(-300),
            "Seite konnte nicht geladen werden: Fehler -300." },
        { "just before the certificate errors", LoadResult::fromNetError(-199),
            "Seite konnte nicht geladen werden: Fehler -199." },
        { "redirect loop", LoadResult::fromNetError(-310),
            "Seite konnte nicht geladen werden: Die Seite leitet immer wieder weiter." },
        { "timed out", LoadResult::fromNetError(-118),
            "Seite konnte nicht geladen werden: Der Server antwortet nicht." },
        { "operation timed out", LoadResult::fromNetError(-7),
            "Seite konnte nicht geladen werden: Der Server antwortet nicht." },
        { "connection closed", LoadResult::fromNetError(-100),
            "Seite konnte nicht geladen werden: Die Verbindung zum Server brach ab." },
        { "connection lost", LoadResult::fromNetError(-101),
            "Seite konnte nicht geladen werden: Die Verbindung zum Server brach ab." },
        { "empty answer", LoadResult::fromNetError(-324),
            "Seite konnte nicht geladen werden: Die Verbindung zum Server brach ab." },
        { "no connection", LoadResult::fromNetError(-106),
            "Seite konnte nicht geladen werden: Es besteht keine Verbindung zum Internet." },
        { "address unreachable", LoadResult::fromNetError(-109),
            "Seite konnte nicht geladen werden: Es besteht keine Verbindung zum Internet." },
        { "network changed", LoadResult::fromNetError(-21),
            "Seite konnte nicht geladen werden: Es besteht keine Verbindung zum Internet." },
        { "offline", LoadResult::fromNetError(-20),
            "Seite konnte nicht geladen werden: Das Programm ist offline; zum Laden aus dem Internet die Zeitung "
            "erneut anzeigen." },
        { "login refused", { LoadResult::Outcome::LoginRefused, 0 },
            "Seite konnte nicht geladen werden: Die Anmeldung wurde abgelehnt." },
        { "login cancelled", { LoadResult::Outcome::LoginCancelled, 0 },
            "Seite wird nicht angezeigt: Die Anmeldung wurde abgebrochen." },
        { "other", LoadResult::fromNetError(-999), "Seite konnte nicht geladen werden: Fehler -999." },
    };
    for (const auto &row : cases)
        EXPECT_EQ(loadStatusText(row.result), row.text) << row.name;
}

} // namespace
