/*
 * Turns the scan's beams into the text items of the circular ruler. A rebuild deletes the old
 * labels, lets readPlacer copy what it needs from the parameter tree under the lock, and then
 * makes one item for each place that the placer computes. The keys and the radius must be set
 * beforehand, as the rebuild reads both.
 */
#include "views/scene/beamlabelgroup.h"

#include "views/scene/beamlabelplacer.h"
#include "views/scene/scenelabelitem.h"

#include "config/currenttheme.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QColor>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace beamlabelgroupdetail {

QRgb themeBackground()
{
    return currentThemeBackgroundRgb();
}

// The beam whose angle lies nearest to the value (degrees); -1 without
// beams.
int nearestBeam(const QVector<SourceScan::Beam> &beams, double degrees)
{
    int nearest = -1;
    double distance = 0.0;
    for (int i = 0; i < beams.size(); ++i) {
        const double d = std::abs(qRadiansToDegrees(beams.at(i).angle) - degrees);
        // The strict comparison keeps the earlier of two equally near beams: for 45 between beams
        // at 44 and 46 degrees the one at 44 wins if it comes first.
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

} // namespace beamlabelgroupdetail

BeamLabelGroup::BeamLabelGroup(QGraphicsItem *parent)
    : QGraphicsItemGroup(parent)
{
}

BeamLabelGroup::~BeamLabelGroup() = default;

int BeamLabelGroup::rebuildOverlayLineItems()
{
    // childItems returns a list of its own, so deleting a child, which takes it out of the group,
    // does not disturb the loop.
    for (QGraphicsItem *child : childItems())
        delete child;
    if (m_rulerRadius == 0.0)
        return 0;
    BeamLabelPlacer placer;
    QColor colour;
    if (!readPlacer(placer, colour))
        return 0;
    // The lock is released before the items are made.
    SceneLabelItem *previous = nullptr;
    for (const BeamLabelPlace &place : placer.places()) {
        // The group owns the label as its parent; the label before it is passed along to form the
        // chain, null for the first.
        auto *label = new SceneLabelItem(place.text, this, previous);
        label->setPen(QPen(colour));
        label->setPos(place.at);
        previous = label;
    }
    return 0;
}

bool BeamLabelGroup::readPlacer(BeamLabelPlacer &placer, QColor &colour) const
{
    // Held to the end of the method, because the nodes read below belong to the shared tree. What
    // the placer receives must therefore stay usable without the lock.
    hmi::param::ParamLocker locker;
    colour = QColor(beamlabelgroupdetail::themeBackground());
    DataViewParams *params = m_keys.viewParams();
    if (!params || !params->options()->child(QLatin1String(dataviewoptionkeys::circularRuler))->variantValue().toBool())
        return false;
    KindTaggedNode *element = m_keys.scan();
    if (!element) {
        logWarning(QStringLiteral("Circular ruler: the scan %1 of file %2 is not open, no beam labels are written")
                       .arg(m_keys.scanKey, m_keys.fileKey));
        return false;
    }
    const SourceScan scan(*element);
    try {
        // A scan whose geometry cannot be read costs the labels and a warning; the exception does
        // not reach the rebuild.
        placer.profile = scan.geometryTableProfile();
    } catch (const HException &e) {
        logWarning(QStringLiteral("Circular ruler: no beam labels on scan %1 of file %2: %3")
                       .arg(m_keys.scanKey, m_keys.fileKey, e.message()));
        return false;
    }
    placer.scanKind = scan.scanKind();
    placer.groupCount = scan.beamCount();
    placer.rulerRadius = m_rulerRadius;
    const QVector<SourceScan::Beam> beams = scan.beams();
    // Without beams beamOfValue stays empty, which valuePlaces takes as a reason to give no
    // labels.
    if (!beams.isEmpty()) {
        const double first = qRadiansToDegrees(beams.first().angle);
        const double last = qRadiansToDegrees(beams.last().angle);
        // valuePlaces steps upwards from firstValue, so the smaller angle has to be there.
        placer.firstValue = qMin(first, last);
        placer.lastValue = qMax(first, last);
        // The beams are captured by value, since the function is called after this method has
        // returned and released the lock.
        placer.beamOfValue = [beams](double degrees) { return beamlabelgroupdetail::nearestBeam(beams, degrees); };
    }
    return true;
}
