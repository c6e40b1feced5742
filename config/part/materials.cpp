/*
 * Holds the material list and derives the choice list and both velocity tables from it, so a new
 * row reaches all three. Each is built on the first call and the same object is returned
 * afterwards, which lets callers keep a pointer to a table. The velocity range is set separately,
 * while the program starts.
 */
#include "config/part/materials.h"

#include "param/catalogue/doubleiotaparamchild.h"

#include <cmath>

namespace {

struct MaterialRow
{
    const char *name;
    double longitudinal;
    // NaN: the material carries no shear wave.
    double shear;
};

// NaN compares unequal even to itself, so rows are tested with std::isnan and not with ==.
constexpr double kNoShear = NAN;

// In list order; the default is entry 23.
const MaterialRow kMaterialRows[] = {
    {"Air", 0.330, kNoShear},     {"Aluminium", 6.320, 3.130},
    {"Beryllium", 12.890, 8.880}, {"Brass", 4.430, 2.120},
    {"Bronze", 3.530, 2.230},     {"Cadmium", 2.780, 1.500},
    {"Cast iron", 4.600, 2.600},  {"Copper", 4.660, 2.330},
    {"Glass", 5.640, 3.280},      {"Gold", 3.240, 1.200},
    {"Inconel", 5.820, 3.020},    {"Lead", 2.160, 0.700},
    {"Magnesium", 5.770, 3.050},  {"Water", 1.480, kNoShear},
    {"Molybdenum", 6.250, 3.350}, {"Nickel", 5.630, 2.960},
    {"Nylon", 2.620, 1.080},      {"Perspex", 2.730, 1.430},
    {"Platinum", 3.960, 1.670},   {"Polyethylene", 1.950, 0.540},
    {"Silver", 3.600, 1.590},     {"Stainless steel", 5.790, 3.100},
    {"Steel", 5.920, 3.230},      {"Tin", 3.320, 1.670},
    {"Titanium", 6.100, 3.120},   {"Tungsten", 5.180, 2.870},
    {"Uranium", 3.370, 1.980},    {"Zinc", 4.170, 2.410},
    {"Zirconium", 4.650, 2.250},  {"Epoxy resin", 2.540, 1.100},
    {"Rexolite", 2.337, 1.157},
};
// Counted from zero, so entry 23 is index 22, Steel. A row inserted above Steel shifts it, and
// this index must move along.
constexpr int kDefaultMaterialIndex = 22;

// The shear table holds one material that is not offered, where water stands.
const MaterialRow kShearOnlyRow = {"Tungsten carbide", 6.660, 3.980};
// Also counted from zero: row 13 is Water, and it too depends on the row order.
constexpr int kShearOnlyPosition = 13;

// The velocity range of the section's velocity members, in mm/µs: above
// beryllium, below air.
struct MaterialRangeSetter
{
    MaterialRangeSetter() { DoubleIotaParamChild::setRange({20.0, 0.1, 0.01}); }
};
// Its constructor runs during static initialisation. The range belongs to the class and not to one
// leaf, and it must hold every velocity above, from 0.330 to 12.890.
const MaterialRangeSetter kMaterialRangeAtStartUp;

} // namespace

namespace partmaterials {

const hmi::param::NamedValueList &materialChoices()
{
    static const hmi::param::NamedValueList choices = [] {
        hmi::param::NamedValueList list;
        for (const MaterialRow &row : kMaterialRows) {
            const QString name = QString::fromUtf8(row.name);
            list.append({name, name});
        }
        return list;
    }();
    return choices;
}

QString defaultMaterial()
{
    return QString::fromUtf8(kMaterialRows[kDefaultMaterialIndex].name);
}

const VelocityTable &longWaveVelocityTable()
{
    static const VelocityTable table = [] {
        VelocityTable made;
        for (const MaterialRow &row : kMaterialRows)
            made.insert(QString::fromUtf8(row.name), row.longitudinal);
        return made;
    }();
    return table;
}

const VelocityTable &shearWaveVelocityTable()
{
    static const VelocityTable table = [] {
        VelocityTable made;
        int position = 0;
        for (const MaterialRow &row : kMaterialRows) {
            if (position++ == kShearOnlyPosition)
                made.insert(QString::fromUtf8(kShearOnlyRow.name), kShearOnlyRow.shear);
            // Air and Water get no entry, so 29 of the 31 rows go in and the extra one makes 30. A
            // velocity leaf that finds no entry keeps its value.
            if (!std::isnan(row.shear))
                made.insert(QString::fromUtf8(row.name), row.shear);
        }
        return made;
    }();
    return table;
}

} // namespace partmaterials
