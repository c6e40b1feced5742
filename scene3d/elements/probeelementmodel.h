#pragma once

#include "support/pathpolyline.h" // Vec3f members

#include <QList>
#include <QString>
#include <QVector>

#include <array>

class ProbeConfig;

// One element of a probe as the 3D view draws it: its face in scene
// coordinates (corners 0 to 3 around the face) and what the current beams
// make of it.
struct ProbeElement
{
    std::array<Vec3f, 4> corners = {Vec3f::Zero(), Vec3f::Zero(), Vec3f::Zero(), Vec3f::Zero()};
    // In an aperture set since the last reset.
    bool active = false;
    // The heights added to the transmit and the receive box.
    double txValue = 0.0;
    double rxValue = 0.0;
    bool rx = false;
    bool tx = false;

    void clearStates();
};

// The element model of the probe-element item of the 3D view: the elements
// of one probe with their transmit and receive states, the housing margins,
// the row count, the wedge angle, the face normal and the order flags from
// which the housing outline and the element dimensions are chosen. The scene
// loads it on every update, resets the states and marks each shown beam's
// aperture. GUI thread only.
class ProbeElementModel
{
public:
    // Half sizes of grid elements are this share of the element sizes.
    static constexpr double kHalfFactor = 0.5;
    // The length of the face normal, by which box heights are scaled.
    static constexpr float kNormalLength = 1.0f;

    // Loads the named probe of the open file with the id, then makes element
    // 0 the active transmitting element. A file or probe the tree does not
    // hold, or a failed read, writes one error line naming the probe and the
    // file and answers false; the elements read before stay, the normal and
    // the order flags do not change.
    bool loadProbeElements(const QString &probeName, const QString &fileId);
    // The same from a probe at hand, under the parameter lock; a failed read
    // throws the program's exception and leaves the elements read before.
    // Without a wedge the wedge angle is 0.
    void loadFromProbe(ProbeConfig &probe);

    // Clears the states of every element; the stored range stays.
    void resetElementStates();
    // Marks first..last as the aperture of one beam, transmitting or, with
    // isRx, receiving, with the values (by element index) as box heights. A
    // range equal to the last one given changes nothing unless applyUnchanged
    // is set, or until the states are reset; a range outside the elements or reversed is stored but marks
    // nothing.
    void setElementRange(const int &first, const int &last, const bool &active, const QList<double> &values,
                         const bool &isRx, bool applyUnchanged = false);
    bool isValidElement(const int &index) const;
    // The normal of the element's face, e2 x e1 from corner 0 to corners 3
    // and 1, of length kNormalLength; a face of no area takes the up
    // direction (0, kNormalLength, 0).
    static Vec3f faceNormal(const ProbeElement &element);

    const QVector<ProbeElement> &elements() const { return m_elements; }
    int probeKind() const { return m_probeKind; }
    // Whether the probe is drawn as one cylinder instead of element boxes.
    bool isSingleElementDisplay() const;
    bool firstDepthNotBelowLast() const { return m_firstDepthNotBelowLast; }
    bool firstXNotBelowLast() const { return m_firstXNotBelowLast; }
    bool rowMajor() const { return m_rowMajor; }
    double marginDim1() const { return m_marginDim1; }
    double marginDim2() const { return m_marginDim2; }
    double wedgeAngle() const { return m_wedgeAngle; }
    int rowCount() const { return m_rowCount; }
    int firstIndex() const { return m_firstIndex; }
    int lastIndex() const { return m_lastIndex; }
    const Vec3f &elementNormal() const { return m_elementNormal; }

protected:
    // The rectangular layout of the probe's counts, sizes, pitches and
    // offsets, dimension 1 running fastest, on the element face y = 0.
    void buildElementGrid(ProbeConfig &probe);

private:
    void updateNormalAndOrder();

    int m_probeKind = 0;
    QVector<ProbeElement> m_elements;
    bool m_firstDepthNotBelowLast = false;
    bool m_firstXNotBelowLast = false;
    bool m_rowMajor = false;
    double m_marginDim2 = 0.0;
    double m_marginDim1 = 0.0;
    double m_wedgeAngle = 0.0;
    int m_rowCount = 0;
    int m_firstIndex = -1;
    int m_lastIndex = -1;
    // The last call's role, flag and values, and whether its marks still
    // stand: a reset or a load clears them, so the same range is marked again.
    bool m_lastIsRx = false;
    bool m_lastActive = false;
    QList<double> m_lastValues;
    bool m_rangeMarked = false;
    Vec3f m_elementNormal = Vec3f(0.0f, 1.0f, 0.0f);
};
