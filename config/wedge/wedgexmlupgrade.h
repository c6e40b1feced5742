#pragma once

#include <QDomElement> // returned by value

class WedgeParams;

// Brings the element of a wedge written by an older version to the current
// form, step by step on a deep copy: the customized flag, the probe centre
// distance instead of the back distance and the cut angle instead of the
// refracted angle (from version 1), the radius of the contact face moved
// out of the diameter (up to version 2) and the diameter written as twice
// that radius (up to version 4). Numbers are read and written in the C
// locale. The first step reads the wedge's probe and part; without them it
// keeps the values as they stand and logs why.
class WedgeXmlUpgrade
{
public:
    explicit WedgeXmlUpgrade(WedgeParams *wedge);

    QDomElement upgraded(const QDomElement &element, unsigned version) const;

private:
    void fromFirstVersion(QDomElement &copy) const;
    void moveRadiusOutOfDiameter(QDomElement &copy) const;
    void addCustomizedFlag(QDomElement &copy) const;
    void writeDiameterFromRadius(QDomElement &copy) const;

    WedgeParams *m_wedge;
};
