/*
 * Writes short binary seeds for the leaf_setters target: a kind byte, an operation byte and a
 * value. Leaves of the kinds in leafKinds() are created under a temporary holder to obtain texts
 * and labels they use themselves. A second series keeps one kind and varies the type of the value.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "leafkinds.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/units/namedvaluelist.h"

#include <QByteArray>
#include <QString>

#include <iterator>
#include <vector>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// Operation 0 carries a text, 1 a label, and 2 and up a variant type. The kind has a single byte,
// so indices above 255 would not be kept apart.
QByteArray leafSeed(int kind, int operation, const QByteArray &value)
{
    QByteArray seed;
    seed.append(char(kind));
    seed.append(char(operation));
    seed.append(value);
    return seed;
}

// Copies the value's memory as it stands, in the byte order of the machine that runs the writer.
// It suits plain numbers, not types that hold pointers.
template <typename T>
QByteArray rawBytes(T value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), int(sizeof(T)));
}

} // namespace

void writeLeafSetterSeeds()
{
    const QString target = QStringLiteral("leaf_setters");
    const std::vector<LeafKind> &kinds = leafKinds();
    ParamLocker locker;
    auto *holder = new Param(ParamSys::rootNode(), QStringLiteral("holder"));
    for (int k = 0; k < int(kinds.size()); ++k) {
        Param *node = kinds[size_t(k)].make(holder, QStringLiteral("leaf%1").arg(k));
        const Leaf *leaf = qobject_cast<const Leaf *>(node);
        // A node that is not a Leaf has no plain text of its own, so its variant value is used
        // instead.
        const QString text = leaf ? leaf->plainValueText() : node->variantValue().toString();
        writeSeed(target, QStringLiteral("kind%1_text").arg(k, 3, 10, QLatin1Char('0')), leafSeed(k, 0, text.toUtf8()));
        if (leaf) {
            const NamedValueList values = leaf->allowedValues(false);
            // Kinds without named values get no label seed; for the others the last label stands
            // for the list.
            if (!values.isEmpty())
                writeSeed(target, QStringLiteral("kind%1_label").arg(k, 3, 10, QLatin1Char('0')),
                          leafSeed(k, 1, values.last().first.toUtf8()));
        }
    }
    // A variant of every type the target makes, on a real-valued leaf.
    const QByteArray payloads[] = {QByteArrayLiteral("12.5"),
                                   rawBytes(7),
                                   rawBytes(7u),
                                   rawBytes(qlonglong(7)),
                                   rawBytes(2.5),
                                   QByteArrayLiteral("\1"),
                                   rawBytes(qint64(1600000000000)) + rawBytes(qint16(3600)),
                                   rawBytes(1.0) + rawBytes(2.0),
                                   rawBytes(1.0f) + rawBytes(2.0f),
                                   rawBytes(1.0f) + rawBytes(2.0f) + rawBytes(3.0f),
                                   rawBytes(1.0) + rawBytes(2.0),
                                   QByteArrayLiteral("3"),
                                   rawBytes(1)};
    // This is an index into leafKinds(), so it must be adapted when entries before it are added or
    // removed.
    const int real = 17;
    // The position in the table fixes the operation: entry 4, the double 2.5, becomes variant04
    // with operation 6. Reordering the payloads would pair them with other types.
    for (int type = 0; type < int(std::size(payloads)); ++type)
        writeSeed(target, QStringLiteral("variant%1").arg(type, 2, 10, QLatin1Char('0')),
                  leafSeed(real, 2 + type, payloads[type]));
    // The leaves were created with the holder as parent, and the lock is still held while it is
    // deleted.
    delete holder;
}

} // namespace corpuswriter
