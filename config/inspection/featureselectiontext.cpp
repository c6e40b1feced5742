/*
 * One text is picked out of a set of named selections and kept in step with them. The constructor
 * and each change of the selections run the same search, so the stored text depends on their
 * current state alone.
 */
#include "config/inspection/featureselectiontext.h"

#include "param/core/childtextmap.h"
#include "param/core/paramlocker.h"

#include <algorithm>

const QString &FeatureSelectionText::featureKey()
{
    static const QString key = QStringLiteral("Voltage");
    return key;
}

FeatureSelectionText::FeatureSelectionText(hmi::param::Param *parent, const QString &name,
                                           hmi::param::Param *selections)
    : InspectionFeatureSelectionText(parent, name)
    , m_selections(selections)
{
    hmi::param::ParamLocker locker;
    watch(selections);
    follow();
}

FeatureSelectionText::~FeatureSelectionText() = default;

void FeatureSelectionText::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_selections)
        follow();
}

void FeatureSelectionText::follow()
{
    // Once the selections are gone the last text stays.
    if (!m_selections)
        return;
    const QHash<QString, QString> texts = hmi::param::childTextMap(m_selections);
    // The map has no order of its own: the names are walked sorted, so the
    // same selections always show the same text.
    QStringList names = texts.keys();
    std::sort(names.begin(), names.end());
    QString text;
    for (const QString &featureName : qAsConst(names)) {
        // The key may stand anywhere in the name. Of PulserVoltage and MaxVoltage the second is
        // taken, as it sorts first; a name with a small v does not match.
        if (featureName.contains(featureKey(), Qt::CaseSensitive)) {
            text = texts.value(featureName);
            break;
        }
    }
    setValue(text);
}
