// SPDX-License-Identifier: GPL-3.0-or-later
// Walks down the page a step at a time, so that pictures loaded as they come into view are asked for, then back
// to its top. Runs once a page: window.__lesariumPass is 'running' meanwhile and 'done' after it.
/* exported passThrough */
function passThrough(stepShare, stepMs) {
    if (window.__lesariumPass) return true;
    window.__lesariumPass = 'running';
    const step = Math.max(200, Math.floor(innerHeight * stepShare));
    let y = 0;
    const next = () => {
        const end = Math.max(document.documentElement.scrollHeight, document.body ? document.body.scrollHeight : 0);
        window.scrollTo(0, y);
        if (y >= end) { window.scrollTo(0, 0); window.__lesariumPass = 'done'; return; }
        y += step;
        setTimeout(next, stepMs);
    };
    next();
    return true;
}
