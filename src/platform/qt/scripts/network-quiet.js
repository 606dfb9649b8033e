// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures still loading, and how many requests the page has started so far.
(() => {
    const loading = Array.from(document.images).filter(image => image.getAttribute('src') && !image.complete).length;
    return [loading, performance.getEntriesByType('resource').length];
})();
