#pragma once

#include "config/part/partdependentparam.h"

#include "param/core/trigger.h"

// Keeps a source out of a part-dependent setting's sources while it is
// written, so that the write does not send the setting's results away; it is
// a source again afterwards only if it was one before. Callers hold the
// parameter lock.
class DetachedSource
{
public:
    DetachedSource(PartDependentParam *dependent, hmi::param::Param *source)
        : m_dependent(dependent)
        , m_source(source)
        , m_attached(dependent && dependent->trigger()->watchedParams().contains(source))
    {
        if (m_attached)
            m_dependent->removeSource(m_source);
    }
    ~DetachedSource()
    {
        if (m_attached)
            m_dependent->addSource(m_source);
    }
    DetachedSource(const DetachedSource &) = delete;
    DetachedSource &operator=(const DetachedSource &) = delete;

private:
    PartDependentParam *m_dependent;
    hmi::param::Param *m_source;
    bool m_attached;
};
