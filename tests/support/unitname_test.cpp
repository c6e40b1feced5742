#include "support/unitname.h"

#include "common/qtprinters.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>

#include <limits>

namespace {

// Byte lengths of the symbols (UTF-8), by code; -1 for code 53, whose
// symbol has 8 to 15 bytes.
const int kSymbolBytes[54] = {0, 0, 2, 4, 6, 4, 3, 1, 2, 4, 6, 4, 2, 2, 4, 5, 5, 6, 6, 1, 2, 3, 1, 3, 3, 2, 1,
                              8, 8, 8, 1, 2, 2, 2, 2, 3, 4, 4, 4, 5, 2, 3, 3, 3, 3, 3, 2, 1, 1, 2, 2, 2, 6, -1};

struct SeparatorCase
{
    int code;
    Qt::LayoutDirection direction;
    QString expected; // "%1" stands for the symbol
};

class UnitNameSeparator : public testing::TestWithParam<SeparatorCase>
{
protected:
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

struct SizeCase
{
    double bytes;
    int code;
};

class DataSizeUnit : public testing::TestWithParam<SizeCase>
{
};

class DataRateUnit : public testing::TestWithParam<SizeCase>
{
};

struct FormatCase
{
    QString (*format)(const double &);
    double value;
    const char *expected;
};

class DataFormat : public testing::TestWithParam<FormatCase>
{
};

} // namespace

TEST(UnitName, everyCodeHasASymbolOfItsLength)
{
    for (int code = 0; code < 54; ++code) {
        const int bytes = unitName(code, false).toUtf8().size();
        if (kSymbolBytes[code] < 0) {
            EXPECT_GE(bytes, 8) << code;
            EXPECT_LE(bytes, 15) << code;
        } else {
            EXPECT_EQ(bytes, kSymbolBytes[code]) << code;
        }
    }
}

TEST(UnitName, codesOutsideTheTableGiveAnEmptyText)
{
    EXPECT_EQ(unitName(-1, true), QString());
    EXPECT_EQ(unitName(54, true), QString());
}

TEST_P(UnitNameSeparator, standsWhereTheLayoutDirectionPutsIt)
{
    QGuiApplication::setLayoutDirection(GetParam().direction);
    const int code = GetParam().code;
    EXPECT_EQ(unitName(code, true), GetParam().expected.arg(unitName(code, false)));
}

INSTANTIATE_TEST_SUITE_P(Codes, UnitNameSeparator,
                         testing::Values(SeparatorCase{31, Qt::LeftToRight, QStringLiteral(" %1")},
                                         SeparatorCase{31, Qt::RightToLeft, QStringLiteral("%1 ")},
                                         SeparatorCase{26, Qt::LeftToRight, QStringLiteral("%1")},
                                         SeparatorCase{40, Qt::RightToLeft, QStringLiteral("%1")},
                                         SeparatorCase{42, Qt::LeftToRight, QStringLiteral("%1")},
                                         SeparatorCase{0, Qt::LeftToRight, QStringLiteral("%1")},
                                         // Empty symbol, but not a unit written without a blank.
                                         SeparatorCase{1, Qt::LeftToRight, QStringLiteral(" %1")}));

TEST_P(DataSizeUnit, switchesAtFifteenHundredOfTheSmallerUnit)
{
    EXPECT_EQ(dataSizeUnit(GetParam().bytes), GetParam().code) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Thresholds, DataSizeUnit,
                         testing::Values(SizeCase{0, 30}, SizeCase{1499, 30}, SizeCase{1499.99, 30}, SizeCase{1500, 31},
                                         SizeCase{1535999, 31}, SizeCase{1536000, 32}, SizeCase{1572863999, 32},
                                         SizeCase{1572864000, 33}, SizeCase{1610612735999.0, 33},
                                         SizeCase{1610612736000.0, 34}, SizeCase{1e30, 34}, SizeCase{-5, 30},
                                         SizeCase{std::numeric_limits<double>::quiet_NaN(), 30}));

TEST_P(DataRateUnit, switchesAtFifteenHundredOfTheSmallerUnitUpToGigabytes)
{
    EXPECT_EQ(dataRateUnit(GetParam().bytes), GetParam().code) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Thresholds, DataRateUnit,
                         testing::Values(SizeCase{0, 35}, SizeCase{1499.99, 35}, SizeCase{1500, 36},
                                         SizeCase{1535999, 36}, SizeCase{1536000, 37}, SizeCase{1572863999, 37},
                                         SizeCase{1572864000, 38}, SizeCase{2000000000, 38},
                                         // No unit above 1024^3 bytes per second.
                                         SizeCase{1610612736000.0, 38}, SizeCase{1e30, 38}, SizeCase{-5, 35}));

TEST_P(DataFormat, writesTheValueScaledToItsUnitWithTheSymbol)
{
    EXPECT_EQ(GetParam().format(GetParam().value), QString::fromUtf8(GetParam().expected)) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataFormat,
    testing::Values(FormatCase{formatDataSize, 1499, "1499 B"}, FormatCase{formatDataSize, 1499.7, "1499 B"},
                    FormatCase{formatDataSize, 0, "0 B"}, FormatCase{formatDataSize, 1500, "1.46 kB"},
                    FormatCase{formatDataSize, 2048, "2.00 kB"},
                    // 2.125 kB: the half rounds up, away from zero.
                    FormatCase{formatDataSize, 2176, "2.13 kB"}, FormatCase{formatDataSize, 1535999, "1500.00 kB"},
                    FormatCase{formatDataSize, 1536000, "1.46 MB"},
                    FormatCase{formatDataSize, 3.0 * 1024 * 1024 * 1024, "3.00 GB"},
                    FormatCase{formatDataSize, 1610612736000.0, "1.46 TB"},
                    FormatCase{formatDataRate, 1499, "1499 B/s"}, FormatCase{formatDataRate, 1500, "1.46 kB/s"},
                    FormatCase{formatDataRate, 2000000000, "1.86 GB/s"},
                    FormatCase{formatDataRate, 1610612736000.0, "1500.00 GB/s"}));
