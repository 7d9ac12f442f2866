// The program's main. It is built apart from the platform library (as platform_main), which only
// the program links; test programs bring their own.
#include "platform/afx/app/winapp.h"

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
