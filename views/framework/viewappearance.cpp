/*
 * Holds the display settings of the views in one shared object and fills them from an ini file.
 * Nothing here calls load, so the file's values arrive only once a caller has run it on the shared
 * object.
 */
#include "views/framework/viewappearance.h"

#include <QSettings>
#include <QString>

// The leading colon makes this a Qt resource path.
const char *const viewAppearanceResource = ":viewappearance.ini";

ViewAppearance &viewAppearance()
{
    // Built on the first call and shared by every caller; C++ makes that construction thread-safe,
    // but not later access to the fields.
    static ViewAppearance appearance;
    return appearance;
}

void ViewAppearance::load(const QString &path)
{
    // Keys of [general] are the store's top-level keys; the others carry
    // their section's name. The built-in defaults differ from the resource
    // only in the envelope's colour (green here, red there).
    const QSettings settings(path, QSettings::IniFormat);
    // A default applies only when its key is missing: text that is no number converts to 0.
    // Loading again resets fields whose keys are absent to these defaults and does not keep
    // earlier values.
    targetPixelSize = settings.value(QStringLiteral("cursor/targetPixelSize"), 5).toInt();
    targetStyle = settings.value(QStringLiteral("cursor/targetStyle"), 1).toInt();
    cursorLineWidth = settings.value(QStringLiteral("cursor/lineWidth"), 1).toInt();
    autoShowPosition = settings.value(QStringLiteral("cursor/autoShowPosition"), true).toBool();
    aScanLineWidth = settings.value(QStringLiteral("aScan/lineWidth"), 1).toInt();
    aScanLineColor = settings.value(QStringLiteral("aScan/lineColor"), 65280u).toUInt();
    aScanLineHighContrastColor = settings.value(QStringLiteral("aScan/lineHighContrastColor"), 0u).toUInt();
    envelopeLineWidth = settings.value(QStringLiteral("envelope/lineWidth"), 2).toUInt();
    envelopeLineColor = settings.value(QStringLiteral("envelope/lineColor"), 65280u).toUInt();
    amplitudeAxisBackgroundColor = settings.value(QStringLiteral("amplitudeAxisBackgroundColor"), 5397971u).toUInt();
    xAxisBackgroundColor = settings.value(QStringLiteral("xAxisBackgroundColor"), 12866259u).toUInt();
    yAxisBackgroundColor = settings.value(QStringLiteral("yAxisBackgroundColor"), 14510874u).toUInt();
    zAxisBackgroundColor = settings.value(QStringLiteral("zAxisBackgroundColor"), 1714909u).toUInt();
    metalPathAxisBackgroundColor = settings.value(QStringLiteral("metalPathAxisBackgroundColor"), 5223712u).toUInt();
    focalLawAxisBackgroundColor = settings.value(QStringLiteral("focalLawAxisBackgroundColor"), 14865457u).toUInt();
    gridColor = settings.value(QStringLiteral("gridColor"), 9668744u).toUInt();
}
