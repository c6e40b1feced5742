/*
 * The set of GPIO outputs is generated from two counts in the hardware profile. wantedNames turns
 * the counts into names, and rebuild compares these with the present elements and recreates them
 * on a difference. The constructor and later changes of the watched paths both go through rebuild,
 * while readXml fits stored outputs to the number the profile gives.
 */
#include "config/inspection/gpiooutputlist.h"
#include "config/inspection/hardwareprofileref.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/devices/hardwareentry.h"

#include <QDomElement>

const QStringList &GpioOutputList::countPaths()
{
    static const QStringList paths{QStringLiteral("boards"), QStringLiteral("receivers")};
    return paths;
}

const QString &GpioOutputList::outputPrefix()
{
    static const QString prefix = QStringLiteral("gpioOutput");
    return prefix;
}

const QString &GpioOutputList::linePrefix()
{
    static const QString prefix = QStringLiteral("configurableOutputLine");
    return prefix;
}

GpioOutputList::GpioOutputList(hmi::param::Param *parent, const QString &name, HardwareProfileRef *profile)
    : TypedParamList(parent, name, 0, NoLimit)
    , m_profile(profile)
{
    hmi::param::ParamLocker locker;
    Param::watchPaths(profile, this, countPaths());
    rebuild();
}

// Takes off the path watch set in the constructor, so that none stays registered for a destroyed
// list.
GpioOutputList::~GpioOutputList()
{
    hmi::param::ParamLocker locker;
    if (m_profile)
        hmi::param::unregisterPathWatch(m_profile, this);
}

// Two boards and one receiver give gpioOutput1, gpioOutput2 and configurableOutputLine1, in this
// order. A target that is not a hardware entry gives an empty list.
QStringList GpioOutputList::wantedNames() const
{
    int outputs = 0;
    int lines = 0;
    try {
        if (m_profile && m_profile->container()) {
            if (auto *entry = dynamic_cast<hmi::param::HardwareEntry *>(m_profile->target())) {
                outputs = int(entry->boards().value());
                lines = int(entry->receivers().value());
            }
        }
    } catch (const hmi::param::ParamException &) {
        // No profile designated: no outputs.
    }
    QStringList names;
    for (int i = 1; i <= outputs; ++i)
        names << outputPrefix() + QString::number(i);
    for (int i = 1; i <= lines; ++i)
        names << linePrefix() + QString::number(i);
    return names;
}

void GpioOutputList::rebuild()
{
    const QStringList names = wantedNames();
    QStringList current;
    for (hmi::param::Param *element : children())
        current << element->objectName();
    // Other changes of the profile leave the outputs as they are set.
    if (names == current)
        return;
    // A difference in any name recreates the whole list, so outputs whose names stay are made anew
    // too and do not keep their settings.
    clear();
    for (const QString &name : names)
        createElement(name, QString());
}

void GpioOutputList::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    // While the list is suspended the elements stay as they are, but the change is still
    // announced.
    if (!isSuspended())
        rebuild();
    notifyChanged();
}

void GpioOutputList::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // The profile, not the stored file, decides how many outputs there are, so the stored elements
    // are counted first and only a surplus needs the copy.
    int stored = 0;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++stored;
    if (stored <= count()) {
        TypedParamList::readXml(element);
        return;
    }
    // The stored document is never changed: the copy loses the surplus.
    QDomElement copy = element.cloneNode(true).toElement();
    // Drops elements from the end, so the first ones keep their places: with 6 stored and 4
    // present the loop runs twice. A deep clone is needed because QDomElement copies share their
    // node.
    while (stored-- > count())
        copy.removeChild(copy.lastChildElement());
    TypedParamList::readXml(copy);
}
