// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the last load of the page ended, in the terms a reader understands: loaded, loaded with an error code
// of the server, or not loaded and why.

struct LoadResult {
    enum class Outcome {
        Loaded,
        HttpError,
        NoSuchHost,
        Refused,
        UntrustedCertificate,
        LoginRefused,
        LoginCancelled,
        TooManyRedirects,
        NoAnswer,
        ConnectionLost,
        NoConnection,
        Offline,
        OtherFailure
    };

    Outcome outcome = Outcome::Loaded;
    // HttpError: the server's status code. OtherFailure: the engine's error number.
    int code = 0;

    // A status code of the server's answer: 400 and above are errors, anything else loaded.
    static LoadResult fromHttpStatus(int status);
    // One of the engine's network error numbers (negative); a load that was only cancelled counts as loaded.
    static LoadResult fromNetError(int error);
};
