// A palette record as the palette table stores it: what a default record
// holds, and that a copy carries every field.

#include "views/framework/paletterecord.h"

#include "common/qtprinters.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Walks the enum by number, so the special colours must be contiguous and start with NoDataColor.
QStringList specialColorNames()
{
    QStringList names;
    for (int color = PaletteRecord::NoDataColor; color < PaletteRecord::SpecialColorCount; ++color)
        names << PaletteRecord::specialColorName(PaletteRecord::SpecialColor(color));
    return names;
}

TEST(PaletteRecordTest, aDefaultRecordIsAnEmptyPaletteWithFourOpaqueBlackSpecialColors)
{
    const PaletteRecord record;
    EXPECT_TRUE(record.name.isEmpty());
    EXPECT_TRUE(record.colorPoints.isEmpty());
    EXPECT_TRUE(record.filePath.isEmpty());
    EXPECT_FALSE(record.builtIn);
    EXPECT_EQ(record.auxValue, 128);
    const QStringList names = specialColorNames();
    // The set drops duplicates, so two colours sharing a name would make it smaller than the
    // count.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), PaletteRecord::SpecialColorCount)
        << "the special colours have distinct names";
    ASSERT_EQ(record.namedColors.size(), PaletteRecord::SpecialColorCount);
    for (const QString &name : names) {
        // Needed before the colour check: value() gives an invalid QColor for a missing key, and
        // its rgba() is opaque black too.
        ASSERT_TRUE(record.namedColors.contains(name)) << qPrintable(name);
        EXPECT_EQ(record.namedColors.value(name).rgba(), qRgba(0, 0, 0, 255)) << qPrintable(name);
    }
}

TEST(PaletteRecordTest, copiesCarryEveryField)
{
    PaletteRecord source;
    // Every field gets a value other than its default, so one that a copy forgets would differ.
    source.name = QStringLiteral("Steel");
    source.colorPoints = {{0.0, QColor(Qt::darkBlue)}, {1.0, QColor(Qt::white)}};
    source.builtIn = true;
    source.filePath = QStringLiteral(":/palettes/steel.xml");
    source.namedColors[PaletteRecord::specialColorName(PaletteRecord::NoDetectionColor)] = QColor(Qt::gray);
    source.auxValue = 7;

    // Constructed first and assigned afterwards, because an initialisation from source would run
    // the copy constructor instead of the assignment operator.
    PaletteRecord assigned;
    assigned = source;
    for (const PaletteRecord &copy : {PaletteRecord(source), assigned}) {
        EXPECT_EQ(copy.name, source.name);
        EXPECT_EQ(copy.colorPoints, source.colorPoints);
        EXPECT_EQ(copy.builtIn, source.builtIn);
        EXPECT_EQ(copy.filePath, source.filePath);
        EXPECT_EQ(copy.namedColors, source.namedColors);
        EXPECT_EQ(copy.auxValue, source.auxValue);
    }
}

} // namespace
