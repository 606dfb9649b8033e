// SPDX-License-Identifier: GPL-3.0-or-later
// Run at the creation of every main-frame document: writes the creation token to the console at once, and the
// load token when the document has loaded.
/* exported announceDocument */
function announceDocument(createdToken, loadedToken) {
    console.debug(createdToken);
    window.addEventListener('load', () => console.debug(loadedToken));
}
