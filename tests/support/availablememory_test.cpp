// The figure of memory the system reports available, read from the
// kernel's memory-information text.
#include "support/availablememory.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <optional>

namespace {

TEST(AvailableMemoryTest, theAvailableFigureIsTheMemAvailableLineInKilobytes)
{
    // A figure counts only as a whole, non-negative number in kB, so 5 kB becomes 5120 bytes. The
    // 64-bit case holds a number that still fits by itself and overflows only when multiplied by
    // 1024; it must give no value instead of a wrapped one.
    const struct
    {
        const char *what;
        QByteArray text;
        std::optional<quint64> bytes;
    } cases[] = {
        {"the kernel's form", "MemTotal:       16318204 kB\nMemFree:         1220300 kB\nMemAvailable:    9876543 kB\n",
         quint64(9876543) * 1024},
        {"no spaces, no newline", "MemAvailable:5 kB", 5120},
        {"no such line", "MemTotal: 100 kB\nMemFree: 50 kB\n", std::nullopt},
        {"not a number", "MemAvailable: lots kB\n", std::nullopt},
        {"another unit", "MemAvailable: 12 MB\n", std::nullopt},
        {"past 64 bits in bytes", "MemAvailable: 18446744073709551615 kB\n", std::nullopt},
        {"a negative figure", "MemAvailable: -3 kB\n", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(memAvailableBytes(c.text), c.bytes);
    }
    // The live figure changes from run to run, so only its presence and sign can be checked. The
    // assertion ends the test before an empty optional is dereferenced.
    const std::optional<quint64> now = availableMemoryBytes();
    ASSERT_TRUE(now.has_value()) << "this system reports no available memory";
    EXPECT_GT(*now, 0u);
}

} // namespace
