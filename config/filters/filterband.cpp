/*
 * Starts a band with its frequencies at 0, enabled, selectable and not excluded; until its edges
 * are set, the nearest-band search ranks it behind bands with real edges.
 */
#include "config/filters/filterband.h"

FilterBand::FilterBand(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
    , m_lowFrequency(this, QStringLiteral("lowFrequency"), 0.0)
    , m_highFrequency(this, QStringLiteral("highFrequency"), 0.0)
    , m_centreFrequency(this, QStringLiteral("centreFrequency"), 0.0)
    , m_enabled(this, QStringLiteral("enabled"), true)
    , m_selectable(this, QStringLiteral("selectable"), true)
    , m_excluded(this, QStringLiteral("excluded"), false)
{
}

FilterBand::~FilterBand() = default;
