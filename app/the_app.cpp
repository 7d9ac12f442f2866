// The program's one application object. It exists before the platform's entry point runs, which
// then finds it through AfxGetApp and starts it.
#include "app/kestrune_app.h"

CKestruneApp theApp;
