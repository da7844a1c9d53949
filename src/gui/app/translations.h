// Qt's own texts (context menus of the fields, standard buttons, file dialogs) in the language
// of the system's regional settings, where Qt has a translation for it; English otherwise.
#pragma once

// Needs an existing QApplication; call it before any window is created.
void LoadQtTranslations();
