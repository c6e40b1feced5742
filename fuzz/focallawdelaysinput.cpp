/*
 * Turns fuzzer bytes into the settings and laws of a delay computation, and such an input back
 * into bytes. The format has no tags or lengths in bytes: a count of one byte says how many items
 * follow, and numbers are raw doubles in the machine's byte order. Hence read and write must visit
 * the same fields in the same order, and a field added to one belongs at the same place in the
 * other.
 */
#include "focallawdelaysinput.h"

#include <cstring>

namespace focallawdelaysinput {

namespace {

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    // Folds one byte into 0 to bound: with a bound of 3, byte 9 gives 9 % 4 = 1. Past the end it
    // gives 0, so loops over missing items don't run.
    int count(int bound)
    {
        if (m_at >= m_bytes.size())
            return 0;
        return static_cast<unsigned char>(m_bytes.at(m_at++)) % (bound + 1);
    }

    // Any bit pattern is taken as it is, NaN and infinities included; fewer than eight bytes left
    // give 0.0.
    double number()
    {
        double value = 0.0;
        if (m_at + int(sizeof(value)) <= m_bytes.size())
            std::memcpy(&value, m_bytes.constData() + m_at, sizeof(value));
        // Moves on even when the number was cut short, so leftover bytes are not taken for later
        // counts and the rest of the input reads as zeros.
        m_at += int(sizeof(value));
        return value;
    }

    Point3D point()
    {
        // Named locals fix the order x, y, z; C++ leaves the order of evaluating call arguments
        // open.
        const double x = number();
        const double y = number();
        return Point3D(x, y, number());
    }

private:
    // Held by reference, so the bytes must outlive the reader.
    const QByteArray &m_bytes;
    int m_at = 0;
};

class Writer
{
public:
    void count(int value) { m_bytes.append(char(value)); }
    void number(double value) { m_bytes.append(reinterpret_cast<const char *>(&value), sizeof(value)); }
    void point(const Point3D &p)
    {
        for (int i = 0; i < 3; ++i)
            number(p[i]);
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

Input read(const QByteArray &bytes)
{
    Reader reader(bytes);
    Input input;
    FocalLawDelaySettings &s = input.settings;
    // A bound of 255 keeps the byte whole: 5 sets receiveWedgeOffset and transmitCopiesReceive.
    const int flags = reader.count(255);
    s.receiveWedgeOffset = flags & 1;
    s.transmitWedgeOffset = flags & 2;
    s.transmitCopiesReceive = flags & 4;
    s.partVelocity = reader.number();
    s.receiveWedgeVelocity = reader.number();
    s.transmitWedgeVelocity = reader.number();
    const int offsets = reader.count(kMaxLaws);
    for (int i = 0; i < offsets; ++i)
        s.offsetValues.append(reader.number());
    const int laws = reader.count(kMaxLaws);
    for (int l = 0; l < laws; ++l) {
        FocalLaw law;
        for (LawSide *side : {&law.transmit, &law.receive}) {
            side->unfocused = reader.count(1);
            side->focalPoint = reader.point();
            side->entryPoint = reader.point();
            side->referencePoint = reader.point();
            side->pathLength = reader.number();
            const int elements = reader.count(kMaxElements);
            for (int e = 0; e < elements; ++e) {
                LawElement element;
                element.active = reader.count(1);
                element.position = reader.point();
                element.entryPoint = reader.point();
                element.pathLength = reader.number();
                side->elements.append(element);
            }
        }
        input.laws.append(law);
    }
    return input;
}

// Reads back as the same input only while the list sizes stay within kMaxLaws and kMaxElements,
// since read folds larger counts and would then take the following bytes for other fields.
QByteArray write(const Input &input)
{
    Writer writer;
    const FocalLawDelaySettings &s = input.settings;
    writer.count((s.receiveWedgeOffset ? 1 : 0) | (s.transmitWedgeOffset ? 2 : 0) | (s.transmitCopiesReceive ? 4 : 0));
    writer.number(s.partVelocity);
    writer.number(s.receiveWedgeVelocity);
    writer.number(s.transmitWedgeVelocity);
    writer.count(s.offsetValues.size());
    for (double offset : s.offsetValues)
        writer.number(offset);
    writer.count(input.laws.size());
    for (const FocalLaw &law : input.laws) {
        for (const LawSide *side : {&law.transmit, &law.receive}) {
            writer.count(int(side->unfocused));
            writer.point(side->focalPoint);
            writer.point(side->entryPoint);
            writer.point(side->referencePoint);
            writer.number(side->pathLength);
            writer.count(side->elements.size());
            for (const LawElement &element : side->elements) {
                writer.count(int(element.active));
                writer.point(element.position);
                writer.point(element.entryPoint);
                writer.number(element.pathLength);
            }
        }
    }
    return writer.bytes();
}

} // namespace focallawdelaysinput
