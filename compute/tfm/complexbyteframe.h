#pragma once

#include <QtGlobal>

#include <vector>

// One sample of a frame of complex bytes: in-phase and quadrature, a signed
// byte each.
struct ComplexByte
{
    qint8 inPhase = 0;
    qint8 quadrature = 0;
};

// The samples of one frame as complex bytes: an A-scan per row, its samples
// next to each other; A-scan c is row c.
class ComplexByteFrame
{
public:
    ComplexByteFrame() = default;
    // Every sample zero.
    ComplexByteFrame(int aScans, int samples)
        : m_aScans(aScans)
        , m_samples(samples)
        , m_data(std::size_t(aScans) * std::size_t(samples))
    {
    }

    int aScanCount() const { return m_aScans; }
    int sampleCount() const { return m_samples; }
    const ComplexByte *aScan(int row) const { return m_data.data() + std::size_t(row) * std::size_t(m_samples); }
    ComplexByte *aScan(int row) { return m_data.data() + std::size_t(row) * std::size_t(m_samples); }

private:
    int m_aScans = 0;
    int m_samples = 0;
    std::vector<ComplexByte> m_data;
};
