// What the program remembers between runs, in one settings file in the user's configuration
// folder ($XDG_CONFIG_HOME/zenitor/zenitor.conf, usually ~/.config/zenitor/zenitor.conf): the
// place of the sky window, the zoom of the windows. Nothing else is stored; star files stay
// where the user puts them.
#pragma once

class QSettings;

// The program's settings file; each key names what it holds ("Sternhimmel/Ort", "Ansicht/Zoom").
QSettings& ProgramSettings();
