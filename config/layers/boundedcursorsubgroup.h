#pragma once

#include "param/catalogue/view3doptionentries.h" // the member rows

class BoundedCursorParams;

// Where the data of its scan bound a cursor point: the x at which the
// point's beam ends, the path limit of the scan, the path left from the
// point to that limit, and how far the point's amplitude lies above its
// level. The fourth member of a bounded point; the group's own value is 0.
class BoundedCursorSubgroup : public Parameter::EntryC023
{
    HMI_PARAM_TYPE(BoundedCursorSubgroup, Parameter::EntryC023)

public:
    // The end x of the point's beam; 0 off the beams.
    class BeamEnd : public Parameter::EntryC019
    {
        HMI_PARAM_TYPE(BeamEnd, Parameter::EntryC019)

    public:
        BeamEnd(BoundedCursorSubgroup *group, const QString &name);
        ~BeamEnd() override;

    protected:
        bool recompute() override;

    private:
        BoundedCursorParams *m_point;
    };

    // The path limit of the scan's gates.
    class PathLimit : public Parameter::EntryC020
    {
        HMI_PARAM_TYPE(PathLimit, Parameter::EntryC020)

    public:
        PathLimit(BoundedCursorSubgroup *group, const QString &name);
        ~PathLimit() override;

    protected:
        bool recompute() override;

    private:
        BoundedCursorParams *m_point;
    };

    // The path left from the point to the path limit.
    class PathLeft : public Parameter::EntryC021
    {
        HMI_PARAM_TYPE(PathLeft, Parameter::EntryC021)

    public:
        PathLeft(BoundedCursorSubgroup *group, const QString &name);
        ~PathLeft() override;

    protected:
        bool recompute() override;

    private:
        BoundedCursorSubgroup *m_group;
    };

    // The magnitude of the amplitude less the level while the point lies on
    // the data; 0 off the data.
    class LevelMargin : public Parameter::EntryC022
    {
        HMI_PARAM_TYPE(LevelMargin, Parameter::EntryC022)

    public:
        LevelMargin(BoundedCursorSubgroup *group, const QString &name);
        ~LevelMargin() override;

    protected:
        bool recompute() override;

    private:
        BoundedCursorParams *m_point;
    };

    BoundedCursorSubgroup(BoundedCursorParams *point, const QString &name);
    ~BoundedCursorSubgroup() override;

    BoundedCursorParams *point() const { return m_point; }
    BeamEnd *beamEnd() const { return m_beamEnd; }
    PathLimit *pathLimit() const { return m_pathLimit; }
    PathLeft *pathLeft() const { return m_pathLeft; }
    LevelMargin *levelMargin() const { return m_levelMargin; }

protected:
    bool recompute() override;

private:
    BoundedCursorParams *m_point;
    BeamEnd *m_beamEnd;
    PathLimit *m_pathLimit;
    PathLeft *m_pathLeft;
    LevelMargin *m_levelMargin;
};
