#include "layout/xml/layoutnametable.h"

#include "layout/xml/normalizeenumname.h"

#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/schemaenumtypes.h"
#include "param/enums/viewtype.h"

namespace {

// The labels of E's values in value order, each code in ownNames taking the name
// given there instead of its label.
template <typename E>
QStringList namesOf(const QHash<int, QString> &ownNames = QHash<int, QString>())
{
    QStringList names;
    for (int code = 0; code < hmi::param::EnumValueCount<E>::value; ++code)
        names.append(ownNames.value(code, hmi::param::enumValueName<E>(code)));
    return names;
}

} // namespace

LayoutNameTable::LayoutNameTable(const QStringList &names)
{
    m_names.reserve(names.size());
    for (const QString &name : names)
        m_names.append(normalizeEnumName(name));
    for (int code = m_names.size() - 1; code >= 0; --code)
        m_codes.insert(m_names.at(code), code);
}

const LayoutNameTable &LayoutNameTable::viewTypeNames()
{
    // Two pairs of view types share a label. The first of each keeps it (a
    // file that stores the shared name means the first); the second is named
    // after its place, as the other labels are.
    static const LayoutNameTable table(namesOf<ThirtyFourWayChoice>({
        {MetalPathViewType, QStringLiteral("viewtype8")},
        {SecondBeamProfileImageViewType, QStringLiteral("viewtype18")},
    }));
    return table;
}

const LayoutNameTable &LayoutNameTable::model3DKindNames()
{
    // The kinds are the values of the 3D view's display mode.
    static const LayoutNameTable table(namesOf<EightWayChoiceC>());
    return table;
}

const LayoutNameTable &LayoutNameTable::layerKindNames()
{
    static const LayoutNameTable table(namesOf<SeventeenWayChoiceA>());
    return table;
}

QString LayoutNameTable::nameOf(int code) const
{
    return m_names.value(code);
}

bool LayoutNameTable::codeOf(const QString &text, int &code) const
{
    const auto found = m_codes.constFind(normalizeEnumName(text));
    if (found == m_codes.cend())
        return false;
    code = found.value();
    return true;
}
