// Start-up of the program: title, the four windows in their order, the event loop.
#pragma once

int runOrvane(int argc, char **argv);
