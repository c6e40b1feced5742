/*
 * Compares the language preference at construction with its value when postIfChanged() is called,
 * so the object has to be created before the user can edit.
 */
#include "gui/dialogs/languagechangenotice.h"

#include "config/preferencesbase.h"

#include "param/core/paramlocker.h"

#include "support/usermessages.h"

#include <QCoreApplication>

LanguageChangeNotice::LanguageChangeNotice()
    : m_initialLanguage(languageValue())
{
}

void LanguageChangeNotice::postIfChanged() const
{
    // Only the two end values count: changing the language and then back posts nothing.
    if (languageValue() != m_initialLanguage)
        postUserMessage(UserMessage::Information, text());
}

QString LanguageChangeNotice::text()
{
    return QCoreApplication::translate("LanguageChangeNotice",
                                       "The language changes when the application is started the next time.");
}

int LanguageChangeNotice::languageValue()
{
    hmi::param::ParamLocker locker;
    PreferencesBase *prefs = PreferencesBase::ofTree();
    // With no preferences at either time both values are -1, so no message follows.
    return prefs ? int(prefs->language()->value()) : -1;
}
