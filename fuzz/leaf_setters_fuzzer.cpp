// The text and variant setters of every leaf kind, and the number reader
// behind the texts. The first byte picks the kind, the second what is set
// (a text, a label, a variant of some type) and whether the transaction is
// rejected; the rest is the value. What the leaf holds then is read back in
// every form the views read.
#include "fuzzenvironment.h"
#include "leafkinds.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/readdoublefromstring.h"

#include <QByteArray>
#include <QDateTime>
#include <QPointF>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>

#include <cstring>

using namespace hmi::param;

namespace {

template <typename T>
T fuzzNumber(const QByteArray &bytes, int at = 0)
{
    T value{};
    if (bytes.size() >= at + int(sizeof(T)))
        std::memcpy(&value, bytes.constData() + at, sizeof(T));
    return value;
}

// A variant of one of the types that editors and loaders hand to leaves,
// or of the leaf's own enumeration type.
QVariant fuzzVariant(int type, const QByteArray &bytes, const QVariant &current)
{
    switch (type % 13) {
    case 0:
        return QString::fromUtf8(bytes);
    case 1:
        return fuzzNumber<int>(bytes);
    case 2:
        return fuzzNumber<uint>(bytes);
    case 3:
        return fuzzNumber<qlonglong>(bytes);
    case 4:
        return fuzzNumber<double>(bytes);
    case 5:
        return !bytes.isEmpty() && bytes.at(0) != 0;
    case 6:
        return QDateTime::fromMSecsSinceEpoch(fuzzNumber<qint64>(bytes), Qt::OffsetFromUTC,
                                              fuzzNumber<qint16>(bytes, 8));
    case 7:
        return QPointF(fuzzNumber<double>(bytes), fuzzNumber<double>(bytes, 8));
    case 8:
        return QVector2D(fuzzNumber<float>(bytes), fuzzNumber<float>(bytes, 4));
    case 9:
        return QVector3D(fuzzNumber<float>(bytes), fuzzNumber<float>(bytes, 4), fuzzNumber<float>(bytes, 8));
    case 10: {
        QVariantList list;
        for (int at = 0; at + 8 <= bytes.size() && list.size() < 4; at += 8)
            list << fuzzNumber<double>(bytes, at);
        return list;
    }
    case 11:
        return bytes;
    default:
        if (QMetaType::typeFlags(current.userType()) & QMetaType::IsEnumeration) {
            const int raw = fuzzNumber<int>(bytes);
            return QVariant(current.userType(), &raw);
        }
        return QVariant();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < 2)
        return 0;
    const QByteArray value = fuzzBytes(data + 2, size - 2);
    double number = 0.0;
    readDoubleFromString(number, QString::fromLatin1(value));

    const std::vector<LeafKind> &kinds = leafKinds();
    const LeafKind &kind = kinds[data[0] % kinds.size()];
    const int operation = data[1] & 0x7f;
    const bool reject = data[1] & 0x80;
    Param *holder = nullptr;
    {
        ParamLocker locker;
        holder = new Param(ParamSys::rootNode(), QStringLiteral("holder"));
        Param *node = kind.make(holder, QStringLiteral("leaf"));
        Leaf *leaf = qobject_cast<Leaf *>(node);
        const QString text = QString::fromUtf8(value);
        if (operation == 0) {
            if (leaf)
                leaf->setValueText(text);
            else
                node->setProperty("third", text);
        } else if (operation == 1) {
            if (leaf)
                leaf->setValueByLabel(text);
        } else {
            const QVariant variant = fuzzVariant(operation - 2, value, node->variantValue());
            if (leaf && operation % 2)
                leaf->setVariant(variant);
            else
                node->setValueFromVariant(variant);
        }
        if (reject)
            ParamSys::rejectPendingChanges();
        else
            ParamSys::commitOrRejectPending();
        node->variantValue();
        node->displayText();
        if (leaf) {
            leaf->valueText();
            leaf->plainValueText();
            leaf->secondText();
            leaf->integerValue();
            leaf->traits(true);
        }
        node->isValid();
    }
    {
        ParamLocker locker;
        delete holder;
    }
    dropUserMessages();
    return 0;
}
