// The setup program: its one application object, which the framework's WinMain runs.
#include "SetupApp.h"

SetupApp setupApp;
