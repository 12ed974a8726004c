#pragma once

// The opening benchmark measures each opening in a fresh process of this program, so that every
// one pays for loading the library as the client does at its start. With the option
// --open-child=bare (the plug-in loaded and nothing more) or --open-child=tab (loaded, started,
// the tab shown, until its 16 bindings play and are painted), the program measures that once,
// prints "open-ms <milliseconds>..." and exits; runOpenChild returns its exit code then, and -1
// when the arguments do not ask for a child.
int runOpenChild(int argc, char **argv);
