#pragma once

#include "config/scan/beamrecord.h" // BeamRecords

#include <QByteArray>
#include <QString>
#include <QVector>

#include <stdexcept>

// The laws of an ESBT law file imported into a scan. The file is text: a
// header line "ESBT <major>.<minor> <law count>", then per law one law line
// of 16 integers and one element line of 6 integers for each of its
// elements, fields separated by "; ". Reading checks everything against
// the bytes that are there: nothing is sized from a count the file claims.

// A law file that cannot be read; the text says what is wrong and where.
class EsbtFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct EsbtElement
{
    int transmitIndex = 0;
    int receiveIndex = 0;
    int transmitDelay = 0;
    int receiveDelay = 0;
    bool transmitUsed = false;
    bool receiveUsed = false;
};

struct EsbtLaw
{
    QVector<EsbtElement> elements;
    int receiveFirst = 0;
    int transmitFirst = 0;
    double angleDeg = 0.0;
    int elementCount = 0;
    int requiredValue = 0;
    int delayOffset = 0;
    int nextElement = 1;

    // The element line's six fields; throws when it is out of order or
    // places an element outside 0..INT_MAX.
    void addElement(const int (&fields)[6]);

    // The first element line's index (used or not); the last used index,
    // -1 when no element of the side is used; the used elements.
    int firstTransmitElement() const;
    int firstReceiveElement() const;
    int lastTransmitElement() const;
    int lastReceiveElement() const;
    int usedTransmitElements() const;
    int usedReceiveElements() const;
};

class LawComputationContext;

class EsbtLawSet
{
public:
    // The beam records of the laws on a scan's probes, with their entry and
    // reference points. The computations install how they are made; until
    // they do there is none, and a scan's beams keep only their elements and
    // angles.
    using BeamMaker = BeamRecords (*)(const EsbtLawSet &laws, const LawComputationContext &context);
    static void installBeamMaker(BeamMaker maker);
    // Null while no maker is installed.
    static BeamMaker beamMaker();

    // The file's unit of the refracted angle, in degrees; of the entry
    // offset, in millimetres.
    static constexpr double angleScale = 0.01;
    static constexpr double lengthScale = 0.001;
    static constexpr int supportedMajor = 5;
    static constexpr int supportedMinor = 2;

    // The header's major and minor version and law count; 0 for each when
    // the text does not begin with a header.
    struct Header
    {
        int major = 0;
        int minor = 0;
        int lawCount = 0;
        bool isSupportedVersion() const { return major == supportedMajor && minor == supportedMinor; }
        bool isValid() const { return lawCount > 0 && isSupportedVersion(); }
    };
    static Header header(const QByteArray &content);

    // Reads the content (up to its first NUL byte, trimmed); throws
    // EsbtFormatError naming what is wrong, and returns nothing partial.
    static EsbtLawSet read(const QByteArray &content);

    int lawCount() const { return m_laws.size(); }
    const EsbtLaw &law(int index) const { return m_laws.at(index); }
    double lawOffset(int index) const { return m_lawOffsets.at(index); }
    bool hasLawWithoutRequiredValue() const;

private:
    QVector<EsbtLaw> m_laws;
    QVector<double> m_lawOffsets;
};
