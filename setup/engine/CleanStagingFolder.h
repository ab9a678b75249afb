// When the user quits setup before installing: the files that were staged in C:\mnsetupdir are
// deleted and the folder removed (it stays if anything else is left in it).
#pragma once

void CleanStagingFolder();
