/*
 * Passes the application's Print Setup command on to the printing backend's dialog.
 */
#include "platform/afx/app/winapp.h"
#include "platform/afx/print/print_setup.h"

void CWinApp::OnFilePrintSetup() { AfxRunPrintSetupDialog(); }
