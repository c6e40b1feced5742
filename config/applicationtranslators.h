#pragma once

#include <array>

class QString;
class QTranslator;

// The two translators of the user interface: Qt's own texts first, then the
// program's. Start-up installs both into the application; the language
// preference loads their translation files. Built on first use and destroyed
// at exit, which also takes them out of the application.
const std::array<QTranslator *, 2> &applicationTranslators();

// Loads "quillon_<code>.qm" into the program's translator and, only when it
// was found, "qtbase_<code>.qm" into Qt's, each from the program's resources
// (":/translations"), then the "translations" folder beside the program, and
// for Qt's texts also Qt's own translations folder. The empty code empties
// both translators: the texts show as written. True when both were loaded.
bool loadApplicationTranslations(const QString &code);
// Whether the program's translations of the code are found.
bool applicationTranslationsInstalled(const QString &code);
