// The tiny programs of the demo distribution: each says what it is in a message box and ends.
#pragma once

extern const char kProductName[];
extern const char kProductText[];
