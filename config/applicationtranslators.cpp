/*
 * Turns a language code into file names and looks for them folder by folder, the first hit
 * winning, to fill the two shared translators or just to test whether a translation exists.
 */
#include "config/applicationtranslators.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {

const QString kProgramPrefix = QStringLiteral("quillon_");
const QString kQtPrefix = QStringLiteral("qtbase_");

QStringList programFolders()
{
    return {QStringLiteral(":/translations"),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

bool loadFromFolders(QTranslator &translator, const QString &fileName, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // The load also tries names cut short at underscores and dots: "de_CH" can be met by
        // quillon_de.qm, and a shortened name in an earlier folder wins over the full name in a
        // later one.
        if (translator.load(fileName, folder))
            return true;
    }
    return false;
}

} // namespace

const std::array<QTranslator *, 2> &applicationTranslators()
{
    static QTranslator qtTexts;
    static QTranslator programTexts;
    static const std::array<QTranslator *, 2> translators{&qtTexts, &programTexts};
    return translators;
}

bool loadApplicationTranslations(const QString &code)
{
    QTranslator &qtTexts = *applicationTranslators()[0];
    QTranslator &programTexts = *applicationTranslators()[1];
    if (code.isEmpty()) {
        // A load that finds nothing leaves a translator empty.
        qtTexts.load(QString());
        programTexts.load(QString());
        return true;
    }
    // Tried first, so that a code without a program translation leaves Qt's translator as it was.
    if (!loadFromFolders(programTexts, kProgramPrefix + code, programFolders()))
        return false;
    return loadFromFolders(qtTexts, kQtPrefix + code,
                           programFolders() << QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

bool applicationTranslationsInstalled(const QString &code)
{
    // A local translator, so that the test leaves the displayed texts alone.
    QTranslator probe;
    return !code.isEmpty() && loadFromFolders(probe, kProgramPrefix + code, programFolders());
}
