// The program's icon, drawn in code at the sizes desktops ask for: a star at the zenith above
// the horizon in a night sky, as in the desktop entry's scalable icon.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
