/*
 * The demo RAID 5 program's title and message-box text, shown by the shared message-box program.
 */
#include "ProductProgram.h"

const char kProductName[] = "Mendara RAID5";
const char kProductText[] =
    "Mendara for RAID 5 ( Demo )\n\n"
    "This is the demonstration edition of the RAID 5 recovery program. It stands in for the real "
    "program so that the shortcut \"Mendara RAID5\" leads somewhere; it reads and changes nothing.";
