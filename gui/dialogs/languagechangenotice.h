#pragma once

#include <QString>

// What a preferences dialog tells the user when it closes after the language
// preference changed while it was open: the new language needs a new start.
class LanguageChangeNotice
{
public:
    // Remembers the language preference as it is now.
    LanguageChangeNotice();
    // Queues the information message when the preference differs from the
    // one remembered.
    void postIfChanged() const;
    static QString text();

private:
    // -1 in a tree without preferences.
    static int languageValue();

    int m_initialLanguage;
};
