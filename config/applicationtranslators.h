#pragma once

#include <array>

class QTranslator;

// The two translators of the user interface: Qt's own texts first, then the
// program's. Start-up installs both into the application; the language
// preference loads their translation files. Built on first use and destroyed
// at exit, which also takes them out of the application.
const std::array<QTranslator *, 2> &applicationTranslators();
