// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the walk through the page (pass-through.js) is done.
window.__lesariumPass === 'done';
