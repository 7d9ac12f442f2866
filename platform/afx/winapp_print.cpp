/*
 * Print setup is left wholly to AfxRunPrintSetupDialog, whose result is not passed on.
 */
#include "platform/afx/print_setup.h"
#include "platform/afx/winapp.h"

void CWinApp::OnFilePrintSetup() { AfxRunPrintSetupDialog(); }
