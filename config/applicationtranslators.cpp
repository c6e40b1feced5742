#include "config/applicationtranslators.h"

#include <QTranslator>

const std::array<QTranslator *, 2> &applicationTranslators()
{
    static QTranslator qtTexts;
    static QTranslator programTexts;
    static const std::array<QTranslator *, 2> translators{&qtTexts, &programTexts};
    return translators;
}
