// SPDX-License-Identifier: GPL-3.0-or-later
// Gives every picture, frame and background that waits for the page's own loader the address it waits with.
// Within a function: names declared at the top would clash when the script runs again in the same page.
(() => {
    const srcNames = ['data-src', 'data-original', 'data-lazy-src'];
    const setNames = ['data-srcset', 'data-lazy-srcset'];
    const backgroundNames = ['data-bg', 'data-background', 'data-background-image'];
    const first = (element, names) => {
        for (const name of names) {
            const value = element.getAttribute(name);
            if (value) return value;
        }
        return null;
    };
    for (const element of document.querySelectorAll('img, source, iframe')) {
        if (element.getAttribute('loading') === 'lazy') element.setAttribute('loading', 'eager');
        const src = first(element, srcNames), set = first(element, setNames);
        const inPicture = element.tagName === 'SOURCE' && element.parentElement
            && element.parentElement.tagName === 'PICTURE';
        // An address the page's loader put in already is left alone: setting it again starts the picture anew.
        if (set && element.getAttribute('srcset') !== set) element.setAttribute('srcset', set);
        if (src && inPicture && !set && element.getAttribute('srcset') !== src) element.setAttribute('srcset', src);
        else if (src && element.getAttribute('src') !== src) element.setAttribute('src', src);
        for (const name of srcNames.concat(setNames)) element.removeAttribute(name);
    }
    for (const element of document.querySelectorAll(backgroundNames.map(name => '[' + name + ']').join(','))) {
        const value = first(element, backgroundNames);
        if (value) element.style.backgroundImage = /^url\(/i.test(value) ? value : 'url("' + value.replace(/"/g, '%22') + '")';
        for (const name of backgroundNames) element.removeAttribute(name);
    }
    return true;
})();
