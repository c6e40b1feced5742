// The application's palette table: the default palette that it always
// holds, records stored and given back whole, and the palette names that
// the preferences offer from it.

#include "views/framework/paletteregistry.h"

#include "config/preferencesbase.h"

#include "param/catalogue/palettenames.h"

#include "common/paramtreefixture.h"

namespace {

// The table is the process's own: each test takes out what it put in.
class PaletteRegistryTest : public ParamTreeTest
{
protected:
    // Removing a name that a test has already taken out only returns false, so tests may remove
    // their own records. The table is tidied before the base class takes down its own part.
    void TearDown() override
    {
        for (const QString &name : qAsConst(added))
            paletteRegistry().remove(name);
        ParamTreeTest::TearDown();
    }

    // Tests insert through this method so that TearDown knows the name; a record put straight into
    // the table has to be taken care of by the test itself.
    void insert(const PaletteRecord &record)
    {
        added << record.name;
        paletteRegistry().insert(record);
    }

    QStringList added;
};

TEST_F(PaletteRegistryTest, theTableAlwaysHoldsTheDefaultPalette)
{
    PaletteRegistry &table = paletteRegistry();
    const QString name = PaletteRegistry::defaultPaletteName();
    ASSERT_TRUE(table.contains(name));
    // A copy, kept to put the original record back at the end of the test.
    const PaletteRecord builtIn = table.defaultPalette();
    EXPECT_EQ(builtIn.name, name);
    EXPECT_TRUE(builtIn.builtIn);
    EXPECT_EQ(builtIn.auxValue, PaletteRecord::defaultAuxValue);
    EXPECT_EQ(builtIn.namedColors.size(), PaletteRecord::SpecialColorCount);
    // Points in ascending order over the whole normalised scale.
    ASSERT_GE(builtIn.colorPoints.size(), 2);
    EXPECT_EQ(builtIn.colorPoints.first().first, 0.0);
    EXPECT_EQ(builtIn.colorPoints.last().first, 1.0);
    for (int i = 1; i < builtIn.colorPoints.size(); ++i)
        EXPECT_LT(builtIn.colorPoints.at(i - 1).first, builtIn.colorPoints.at(i).first) << i;

    // The default palette cannot be removed: the call reports false and the record stays.
    EXPECT_FALSE(table.remove(name));
    EXPECT_TRUE(table.contains(name));

    // A file of the default palette's name replaces the record, not the name.
    PaletteRecord replacement;
    replacement.name = name;
    replacement.filePath = QStringLiteral("/palettes/rainbow.xml");
    table.insert(replacement);
    EXPECT_EQ(table.defaultPalette().filePath, replacement.filePath);
    // The replacement is not marked as built in and still cannot be removed, so the protection
    // goes by the name and not by the flag.
    EXPECT_FALSE(table.remove(name));
    ASSERT_TRUE(table.contains(name));
    // The table outlives this test, and TearDown could not undo the replacement because removal of
    // this name is refused. The original is therefore inserted over it.
    table.insert(builtIn);
    EXPECT_TRUE(table.defaultPalette().builtIn);
}

TEST_F(PaletteRegistryTest, aRecordCopiedIntoTheTableAndBackKeepsItsFields)
{
    // The names are deliberately out of alphabetical order, so that the order check below cannot
    // be met by insertion order. The auxiliary values include the default and a negative one.
    const struct
    {
        const char *name;
        bool builtIn;
        qint32 auxValue;
    } cases[] = {{"Bone", true, 7}, {"Amber", false, PaletteRecord::defaultAuxValue}, {"Cobalt", true, -1}};
    for (const auto &c : cases) {
        PaletteRecord record;
        record.name = QLatin1String(c.name);
        record.builtIn = c.builtIn;
        record.auxValue = c.auxValue;
        record.filePath = record.name + QStringLiteral(".xml");
        record.colorPoints = {{0.0, QColor(Qt::black)}, {0.5, QColor(Qt::red)}, {1.0, QColor(Qt::white)}};
        // Overwrites one of the special colours that a new record already holds.
        record.namedColors[PaletteRecord::specialColorName(PaletteRecord::SpareColor)] = QColor(Qt::cyan);
        insert(record);
    }
    PaletteRegistry &table = paletteRegistry();
    for (const auto &c : cases) {
        const std::optional<PaletteRecord> found = table.find(QLatin1String(c.name));
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_EQ(found->name, QLatin1String(c.name));
        EXPECT_EQ(found->builtIn, c.builtIn) << c.name;
        EXPECT_EQ(found->auxValue, c.auxValue) << c.name;
        EXPECT_EQ(found->filePath, found->name + QStringLiteral(".xml"));
        EXPECT_EQ(found->colorPoints.size(), 3) << c.name;
        EXPECT_EQ(found->namedColors.value(PaletteRecord::specialColorName(PaletteRecord::SpareColor)),
                  QColor(Qt::cyan))
            << c.name;
    }
    // Positions are compared instead of the whole list because the table also holds the default
    // palette. indexOf gives -1 for a missing name, but the loop above has already shown that all
    // three are there.
    const QStringList names = table.names();
    EXPECT_LT(names.indexOf(QStringLiteral("Amber")), names.indexOf(QStringLiteral("Bone"))) << "in name order";
    EXPECT_LT(names.indexOf(QStringLiteral("Bone")), names.indexOf(QStringLiteral("Cobalt")));

    // The first removal finds the record and returns true; the second finds nothing and returns
    // false.
    EXPECT_TRUE(table.remove(QStringLiteral("Bone")));
    EXPECT_FALSE(table.find(QStringLiteral("Bone")).has_value());
    EXPECT_FALSE(table.remove(QStringLiteral("Bone")));
}

TEST_F(PaletteRegistryTest, thePreferencesOfferThePalettesOfTheTableAndDefaultToOneItHolds)
{
    PaletteRecord record;
    record.name = QStringLiteral("Copper");
    insert(record);
    hmi::param::ParamLocker locker;
    auto *preference = new PreferencesBase::DefaultPaletteLeaf(root(), QStringLiteral("defaultPalette"));
    EXPECT_TRUE(paletteRegistry().contains(preference->defaultValue())) << qPrintable(preference->defaultValue());
    // Asks the preference anew at each call, so a change of the table between two calls must show
    // in the offered names.
    const auto offered = [preference] {
        QStringList names;
        for (const auto &choice : preference->allowedValues(false))
            names << choice.second.toString();
        return names;
    };
    // List equality also demands the same order as the table's names.
    EXPECT_EQ(offered(), paletteRegistry().names());
    EXPECT_TRUE(offered().contains(QStringLiteral("Copper")));
    // Taken straight out of the table, with the preference left alone: its choices must follow
    // without being told.
    paletteRegistry().remove(QStringLiteral("Copper"));
    EXPECT_FALSE(offered().contains(QStringLiteral("Copper")));
    EXPECT_EQ(offered(), paletteRegistry().names());
}

} // namespace
