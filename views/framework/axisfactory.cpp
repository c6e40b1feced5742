/*
 * Builds the kind object that belongs to an id and hands its ownership to the caller. An id
 * without a case gives null, which the caller must test. Since every call makes a new object,
 * settings changed on one never reach another.
 */
#include "views/framework/axisfactory.h"

#include "views/framework/axiskinds.h"

#include "config/layers/axiskindid.h"

std::unique_ptr<AxisKind> AxisFactory::create(int kindId)
{
    switch (kindId) {
    case XAxisKind:
        return std::make_unique<AxisKindX>();
    case YAxisKind:
        return std::make_unique<AxisKindY>();
    case ZAxisKind:
        return std::make_unique<AxisKindZ>();
    case FocalLawAxisKind:
        return std::make_unique<AxisKindFocalLaw>();
    case MetalPathAxisKind:
        return std::make_unique<AxisKindMetalPath>();
    case AmplitudeAxisKind:
        return std::make_unique<AxisKindAmplitude>();
    case SecondYAxisKind:
        return std::make_unique<AxisKindSecondY>();
    case SecondXAxisKind:
        return std::make_unique<AxisKindSecondX>();
    case PlainAxisKind:
        return std::make_unique<AxisKindPlain>();
    default:
        return nullptr;
    }
}
