/*
 * The WMI repair demo's title and text for the shared message-box program.
 */
#include "ProductProgram.h"

const char kProductName[] = "Mendara WMI Repair";
const char kProductText[] =
    "Mendara for RAID 5 ( Demo )\n\n"
    "This is the demonstration edition of the WMI repair tool. It changes nothing on this computer.";
