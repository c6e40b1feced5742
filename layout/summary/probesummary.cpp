/*
 * Writes the rows for one probe and for its wedge. probeSummary picks the wording by the probe's
 * user type, adds the model and database rows, and hands the wedge to wedgeSummary, which chooses
 * by wedge type. Members are read by key through the summary helpers. The first argument of the
 * line helpers marks the last row of a group, so each row has to know whether a model row will
 * follow it.
 */
#include "layout/summary/probesummary.h"

#include "layout/summary/summarylines.h"

#include "config/probe/probeconfig.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgevariantalpha.h"
#include "config/wedge/wedgevariantbeta.h"
#include "param/core/paramlocker.h"
#include "param/enums/contactsurface.h"
#include "param/enums/probeusertype.h"
#include "param/enums/wedgetype.h"
#include "support/hexception.h"

namespace {

// Zero is still shown as a number; only a negative index leaves the place in the text empty.
QString indexText(int index)
{
    return index < 0 ? QString() : QString::number(index);
}

QString noWedgeLabel()
{
    return summaryTr("No wedge");
}

// Marked as the last row, so it has to be added after the other wedge rows.
QString modelLine(const QString &model)
{
    return summarySubTreeLine(true, summaryTr("Model: %1").arg(model));
}

// The label of the wedge's member of that key, as its class words it.
QString labelOf(WedgeParams &wedge, const char *key)
{
    hmi::param::Param *member = wedge.childIfAny(QLatin1String(key));
    return member ? member->displayName() : QString();
}

QString angledWedgeRows(WedgeParams &wedge, const QString &index)
{
    const QString model = summaryValue(&wedge, "model");
    // Without a model this row closes the wedge's group; with one, modelLine does.
    const bool last = model.isEmpty();
    // A curved contact face also names its diameter.
    const bool extended = summaryInteger(&wedge, "contactSurface") != FlatContactSurface;
    const QString cut = summaryValue(&wedge, "cutAngle");
    const QString refracted = summaryValue(&wedge, "refractedAngle");
    // A flat face gives index, cut, angle label and angle; any other face adds the diameter's
    // label and value. The labels come from the wedge's own members, so the wording follows its
    // class.
    QString text = extended
        ? summarySubTreeLine(last,
                             summaryTr("Wedge %1: cut %2, %3 %4, %5 %6")
                                 .arg(index, cut, labelOf(wedge, "refractedAngle"), refracted,
                                      labelOf(wedge, "diameter"), summaryValue(&wedge, "diameter")))
        : summarySubTreeLine(
            last, summaryTr("Wedge %1: cut %2, %3 %4").arg(index, cut, labelOf(wedge, "refractedAngle"), refracted));
    if (!last)
        text += modelLine(model);
    return text;
}

QString secondWedgeRows(WedgeParams &wedge, const QString &index)
{
    const QString model = summaryValue(&wedge, "model");
    QString text = summarySubTreeLine(model.isEmpty(),
                                      summaryTr("Wedge %1: height %2").arg(index, summaryValue(&wedge, "height")));
    if (!model.isEmpty())
        text += modelLine(model);
    return text;
}

} // namespace

QString probeSummary(ProbeConfig &probe, int index)
{
    hmi::param::ParamLocker locker;
    const QString number = indexText(index);
    const QString model = summaryValue(&probe, "model");
    const QString frequency = summaryValue(&probe, "frequency");
    const int userType = probe.userTypeMember()->variantValue().toInt();
    // Only the conventional probes word their type; a probe of another type
    // that does not has no rows but the wedge line.
    const bool rowsOfItsOwn =
        userType == PhasedArrayUserType || userType == TwoRowPhasedArrayUserType || probe.isConventional();
    QString text;
    if (userType == PhasedArrayUserType) {
        // With index 1 and 64 elements this begins "Probe 1: 64 elements"; the two-row form below
        // shows both dimensions, as in "32 x 2 elements".
        text += summaryTreeLine(
            model.isEmpty(),
            summaryTr("Probe %1: %2 elements, %3").arg(number, summaryValue(&probe, "nbElementsDim1"), frequency));
    } else if (userType == TwoRowPhasedArrayUserType) {
        text += summaryTreeLine(model.isEmpty(),
                                summaryTr("Probe %1: %2 x %3 elements, %4")
                                    .arg(number, summaryValue(&probe, "nbElementsDim1"),
                                         summaryValue(&probe, "nbElementsDim2"), frequency));
    } else if (rowsOfItsOwn) {
        text += summaryTreeLine(
            model.isEmpty(),
            summaryTr("Probe %1: %2, %3").arg(number, summaryDisplayText(probe.userTypeMember()), frequency));
    }
    if (rowsOfItsOwn && !model.isEmpty())
        text += summaryTreeLine(true, summaryTr("Model: %1").arg(model));
    // Not marked as last, because the wedge part is added after it.
    if (summaryInteger(&probe, "readOnly"))
        text += summarySubTreeLine(false, QStringLiteral("DB"));
    if (!rowsOfItsOwn)
        return text + summarySubTreeLine(true, noWedgeLabel());
    // Both returns build a new string from text, so if fetching or describing the wedge throws,
    // the fallback starts from the probe's rows alone, with no half-written wedge rows in them.
    try {
        return text + wedgeSummary(*probe.wedge(), index);
    } catch (const HException &) {
        // A probe that lost its wedge list shows no wedge.
        return text + summarySubTreeLine(true, noWedgeLabel());
    }
}

QString wedgeSummary(WedgeParams &wedge, int index)
{
    hmi::param::ParamLocker locker;
    const QString number = indexText(index);
    // The stored type picks the case and the cast then confirms the object's class. When the two
    // disagree the result is empty, so members are not read by keys meant for another kind of
    // wedge. An unlisted type gives empty text as well, unlike NoWedgeType, which gets a row
    // saying so.
    switch (wedge.type()->variantValue().toInt()) {
    case NoWedgeType:
        return summarySubTreeLine(true, noWedgeLabel());
    case AngledWedgeType:
        return dynamic_cast<WedgeVariantBeta *>(&wedge) ? angledWedgeRows(wedge, number) : QString();
    case SecondWedgeType:
        return dynamic_cast<WedgeVariantAlpha *>(&wedge) ? secondWedgeRows(wedge, number) : QString();
    default:
        return QString();
    }
}
