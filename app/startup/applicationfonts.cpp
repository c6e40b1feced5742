/*
 * Picks bundled font files out of the resource folder by group, adds them to the font database,
 * and separately switches the application's default font to the bundled sans-serif family. The
 * switch sets a family name alone, so it resolves to the bundled face once that face has been
 * loaded.
 */
#include "app/startup/applicationfonts.h"

#include "support/logging.h"
#include "support/widgets/bundledfonts.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>

namespace {

bool isOfFaces(const QString &fileName, BundledFaces faces)
{
    if (faces == BundledFaces::All)
        return true;
    const bool firstWindow =
        fileName == QLatin1String("DejaVuSans.ttf") || fileName == QLatin1String("DejaVuSans-Bold.ttf");
    // The two truth values must agree: "DejaVuSans.ttf" passes for FirstWindow and fails for
    // AfterFirstWindow, another name does the reverse. So the two groups never overlap and
    // together make up All.
    return firstWindow == (faces == BundledFaces::FirstWindow);
}

} // namespace

QList<int> loadApplicationFonts(BundledFaces faces)
{
    // A face added to a database not filled yet empties it again, and the
    // fill that follows reads the face a second time.
    const QFontDatabase filled;
    QList<int> ids;
    QDirIterator fonts(QStringLiteral(":/fonts/"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        if (!isOfFaces(fonts.fileName(), faces))
            continue;
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0)
            logWarning(QCoreApplication::translate("Startup", "The font %1 could not be loaded.").arg(file));
        ids << id;
    }
    return ids;
}

void useBundledApplicationFont()
{
    QFont font = QApplication::font();
    font.setFamily(QLatin1String(BundledFonts::kSans));
    QApplication::setFont(font);
}
