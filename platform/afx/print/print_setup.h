#pragma once
// The Print Setup dialog: chooses the printer and the page settings that later print jobs use.

// Runs the dialog modally (answerable by a test through the modal seam, Kind::kPrintSetup); OK
// keeps the choice for the rest of the process, Cancel changes nothing.
void AfxRunPrintSetupDialog();
