#pragma once
// Settings the web engine takes only before it starts.

// Makes the engine speak German (its error pages, the language it asks servers for) whatever the
// environment's language is. Takes effect only before the first browser exists; calling it again does nothing.
void prepareWebEngine();
