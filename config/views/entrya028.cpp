/*
 * Computes a position by snapping a source position to an encoder axis. The constructor registers
 * what the value depends on, and recompute() looks the axis up afresh instead of keeping a pointer
 * to it.
 */
#include "config/views/entrya028.h"

#include "config/encoders/encoderaxisconfig.h"
#include "config/views/fileconfigroot.h"

#include "param/core/paramlocker.h"
#include "support/hexception.h"
#include "support/logging.h"

namespace Parameter {

EntryA028::EntryA028(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *source, bool indexAxis)
    : ComputedDoubleLeafUpsilon(parent, name, true)
    , m_source(source)
    , m_indexAxis(indexAxis)
{
    hmi::param::ParamLocker locker;
    // Registered outside the try block, so the source is still watched when the axis cannot be
    // reached.
    addDependency(m_source);
    try {
        if (EncoderAxisConfig *axis = fileconfigroot::encoderAxis(*this, m_indexAxis)) {
            addDependency(axis->firstPosition());
            addDependency(axis->step());
        }
    } catch (const HException &error) {
        logError(QStringLiteral("Axis position ") + path() + QStringLiteral(": cannot watch the encoder axis: ")
                 + error.message());
    }
}

EntryA028::~EntryA028() = default;

bool EntryA028::recompute()
{
    hmi::param::ParamLocker locker;
    try {
        const double position = m_source->variantValue().toDouble();
        const EncoderAxisConfig *axis = fileconfigroot::encoderAxis(*this, m_indexAxis);
        // Snapping needs a positive step: with a step of 0, a position of 12.3 is passed through
        // as 12.3.
        setComputedValue(axis && axis->stepValue() > 0.0 ? axis->snapToStep(position) : position);
    } catch (const HException &error) {
        logError(path() + QStringLiteral(": no position on the encoder axis: ") + error.message());
    }
    // Also reached after a logged failure, where no new value has been set.
    return true;
}

} // namespace Parameter
