// The program's main. It lives alone in this file so that programs with a main of their own
// (the test programs) never link it.
#include "platform/afx/winapp.h"

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
