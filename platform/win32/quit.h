#pragma once
// Ending the program's event loop.

// Asks the user-interface thread's event loop to end with nExitCode once the current message has
// been handled. Without a running loop nothing happens.
void PostQuitMessage(int nExitCode);
