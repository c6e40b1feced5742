#include "param/catalogue/smallregisterednodealpha.h"

#include "param/catalogue/dactoleranceleaf.h"
#include "param/core/paramlocker.h"
#include "param/values/grandparentwatcher.h"

#include <QCoreApplication>

SmallRegisteredNodeAlpha::SmallRegisteredNodeAlpha(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_index = new hmi::param::GrandparentWatcher(this, QStringLiteral("index"));
    m_tolerance = new DacToleranceLeaf(this, QStringLiteral("tol"), m_index->index());
}

SmallRegisteredNodeAlpha::~SmallRegisteredNodeAlpha() = default;

QString SmallRegisteredNodeAlpha::displayName() const
{
    return QCoreApplication::translate("SmallRegisteredNodeAlpha", "DAC tolerance");
}

QString SmallRegisteredNodeAlpha::translatedSecondText() const
{
    return QCoreApplication::translate("SmallRegisteredNodeAlpha", "Tolerance of the DAC curve");
}
