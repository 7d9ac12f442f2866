#include "platform/afx/print/print_setup.h"
#include "platform/afx/app/winapp.h"

void CWinApp::OnFilePrintSetup() { AfxRunPrintSetupDialog(); }
