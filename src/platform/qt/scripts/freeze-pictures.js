// SPDX-License-Identifier: GPL-3.0-or-later
// A picture chosen from a source set keeps the one it shows; the set and the picture's other sources go.
// A background set in an element's style gets its whole address and a hidden marker picture of it (an img
// with the attribute markerAttribute), which the save brings along; the saved copy's background is then
// pointed at the marker's file.
/* exported freezePictures */
function freezePictures(markerAttribute) {
    const marked = new Set(Array.from(document.querySelectorAll('img[' + markerAttribute + ']'),
        marker => marker.getAttribute(markerAttribute)));
    for (const element of document.querySelectorAll('[style*="url("]')) {
        const match = /url\(\s*["']?([^"')]+)["']?\s*\)/i.exec(element.style.backgroundImage || '');
        if (!match) continue;
        const address = new URL(match[1], document.baseURI);
        if (address.protocol !== 'http:' && address.protocol !== 'https:') continue;
        // The engine keeps the address as written when the new one names the same picture: clear it first.
        element.style.backgroundImage = 'none';
        element.style.backgroundImage = 'url("' + address.href + '")';
        if (marked.has(address.href) || !document.body) continue;
        marked.add(address.href);
        const marker = document.createElement('img');
        marker.setAttribute(markerAttribute, address.href);
        marker.setAttribute('src', address.href);
        marker.hidden = true;
        document.body.appendChild(marker);
    }
    // A picture still choosing (its source set given late) takes the first address of the set: the save
    // brings in only what src names.
    const firstOfSet = set => (set || '').trim().split(/\s+/)[0] || '';
    for (const image of document.images) {
        const picture = image.parentElement && image.parentElement.tagName === 'PICTURE' ? image.parentElement : null;
        if (!image.hasAttribute('srcset') && !picture) continue;
        const source = picture && Array.from(picture.querySelectorAll('source')).find(source => source.getAttribute('srcset'));
        const chosen = image.currentSrc || firstOfSet(source ? source.getAttribute('srcset') : image.getAttribute('srcset'));
        if (!chosen) continue;
        image.setAttribute('src', new URL(chosen, document.baseURI).href);
        image.removeAttribute('srcset');
        image.removeAttribute('sizes');
        if (image.parentElement && image.parentElement.tagName === 'PICTURE')
            for (const source of image.parentElement.querySelectorAll('source')) source.remove();
    }
    return true;
}
