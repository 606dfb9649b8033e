// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's viewer of a PDF tells the document that holds it that it has read the file once that document
// has written to it: at once when it is done already, else when it is. Written to before it listens, it hears
// nothing, so the document writes again at each question. Answers "page" for a page that is no PDF, "read" or
// "reading" for a PDF.
(() => {
    if (document.contentType !== 'application/pdf')
        return 'page';
    if (window.lesariumPdfRead)
        return 'read';
    if (!window.lesariumPdfListens) {
        window.lesariumPdfListens = true;
        window.addEventListener('message', event => {
            if (event.data && event.data.type === 'documentLoaded')
                window.lesariumPdfRead = true;
        });
    }
    if (window.frames.length > 0)
        window.frames[0].postMessage({ type: 'lesariumAsksForTheLoadState' }, '*');
    return 'reading';
})();
