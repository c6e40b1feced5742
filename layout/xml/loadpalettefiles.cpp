/*
 * Loads a folder's palettes into the shared palette registry, one file at a time in name order.
 * One document and one record serve all files, so a record reaches the registry only after its
 * load succeeded and its flag and path were set anew.
 */
#include "layout/xml/loadpalettefiles.h"

#include "layout/xml/hxmldoc.h"
#include "layout/xml/palettefile.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "views/framework/paletteregistry.h"

#include <QCoreApplication>
#include <QDir>

void loadPaletteFiles(const QString &folder, bool builtIn)
{
    // An empty name would list the working folder.
    if (folder.isEmpty())
        return;
    HXmlDoc document;
    PaletteRecord record;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList({PaletteFile::filePattern()}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString path = folder + QDir::separator() + name;
        try {
            document.loadFileInto(record, path);
        } catch (const HException &error) {
            logError(QCoreApplication::translate("PaletteFile", "The palette file %1 is skipped: %2")
                         .arg(path, error.message()));
            continue;
        }
        record.builtIn = builtIn;
        record.filePath = path;
        // Palettes inserted earlier in this loop count too: if a.xml and B.xml of a user's folder
        // both hold "Heat", a.xml is kept and B.xml skipped.
        if (!builtIn && paletteRegistry().contains(record.name)) {
            logWarning(QCoreApplication::translate("PaletteFile",
                                                   "The palette file %1 is skipped: a palette named %2 is loaded "
                                                   "already.")
                           .arg(path, record.name));
            continue;
        }
        paletteRegistry().insert(record);
    }
}
