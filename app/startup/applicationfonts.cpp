#include "app/startup/applicationfonts.h"

#include "support/logging.h"
#include "support/widgets/bundledfonts.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>

QList<int> loadApplicationFonts()
{
    QList<int> ids;
    QDirIterator fonts(QStringLiteral(":/fonts/"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext()) {
        const QString file = fonts.next();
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
