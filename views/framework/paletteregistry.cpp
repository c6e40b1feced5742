/*
 * Keeps the palettes in a map guarded by one mutex and passes each added or removed name on to the
 * parameter catalogue. The constructor stores the default palette and removal refuses its name, so
 * a lookup of the default finds an entry. Lookups hand out copies, which stay valid after the lock
 * is released.
 */
#include "views/framework/paletteregistry.h"

#include "param/catalogue/palettenames.h"

#include <QMutexLocker>

namespace {

// A ramp from blue at the lowest amplitude through cyan, green and yellow to
// red at full scale; no data in grey, uncovered positions in light grey,
// nothing detected in white.
PaletteRecord builtInDefaultPalette()
{
    PaletteRecord record;
    record.name = PaletteRegistry::defaultPaletteName();
    record.builtIn = true;
    record.colorPoints = {{0.0, QColor(0x00, 0x00, 0xff)},
                          {0.25, QColor(0x00, 0xff, 0xff)},
                          {0.5, QColor(0x00, 0xff, 0x00)},
                          {0.75, QColor(0xff, 0xff, 0x00)},
                          {1.0, QColor(0xff, 0x00, 0x00)}};
    record.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::NoDataColor), QColor(0x80, 0x80, 0x80));
    record.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::UncoveredColor), QColor(0xc0, 0xc0, 0xc0));
    record.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::NoDetectionColor), QColor(Qt::white));
    return record;
}

} // namespace

PaletteRegistry::PaletteRegistry()
{
    insert(builtInDefaultPalette());
}

QString PaletteRegistry::defaultPaletteName()
{
    return QStringLiteral("Rainbow");
}

bool PaletteRegistry::contains(const QString &name) const
{
    QMutexLocker locker(&m_mutex);
    return m_palettes.contains(name);
}

std::optional<PaletteRecord> PaletteRegistry::find(const QString &name) const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_palettes.constFind(name);
    if (found == m_palettes.constEnd())
        return std::nullopt;
    // Copied while the lock is still held; the iterator must not be used once another thread can
    // change the map.
    return *found;
}

PaletteRecord PaletteRegistry::defaultPalette() const
{
    QMutexLocker locker(&m_mutex);
    // The name function takes no lock, so calling it here cannot block on the mutex already held.
    return m_palettes.value(defaultPaletteName());
}

QStringList PaletteRegistry::names() const
{
    QMutexLocker locker(&m_mutex);
    return m_palettes.keys();
}

void PaletteRegistry::insert(const PaletteRecord &record)
{
    QMutexLocker locker(&m_mutex);
    m_palettes.insert(record.name, record);
    // Registered under the lock, so names reach the catalogue in the order of the table's changes.
    // The mutex is not recursive: nothing called from here may enter the registry again.
    hmi::param::registerPaletteName(record.name);
}

bool PaletteRegistry::remove(const QString &name)
{
    QMutexLocker locker(&m_mutex);
    // The default name is tested first, so the map's own removal does not run for it.
    if (name == defaultPaletteName() || !m_palettes.remove(name))
        return false;
    hmi::param::unregisterPaletteName(name);
    return true;
}

PaletteRegistry &paletteRegistry()
{
    static PaletteRegistry registry;
    return registry;
}
