#pragma once

class ScanConfig;

namespace hmi {
namespace param {
class ParamRef;
}
} // namespace hmi

// What bounds a scan's active elements: the elements the instrument drives
// at once (limit A for every kind, limit B for kinds 1 and 6), members of
// the inspection section of the scan's configuration, and the element count
// of the probe a side designates. Read under the lock.
class ScanElementLimits
{
public:
    // Limit A, when the inspection section has no such member.
    static constexpr unsigned int kDefaultLimit = 128;

    explicit ScanElementLimits(const ScanConfig &scan);

    unsigned int limitA() const { return m_limitA; }
    unsigned int limitB() const { return m_limitB; }

    // The element count of the probe the reference designates; 0 while it
    // designates none or does not resolve.
    static unsigned int probeElementCount(hmi::param::ParamRef *probeRef);

private:
    unsigned int m_limitA = kDefaultLimit;
    unsigned int m_limitB = kDefaultLimit;
};
