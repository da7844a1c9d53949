// How the star database window waits while another program writes its star file: the window
// is disabled, with the busy cursor, and Qt's event loop runs between the tries, so that every
// window is drawn and the program's other windows go on working; no failure crosses that loop,
// for the command keeps trying and ends in its own outcome.
#pragma once

#include "stars/star_file.h"

class QWidget;

// The patience of the file layer for the window: at most about 5 s, tried every 50 ms.
LockPatience WindowLockPatience(QWidget& window);
