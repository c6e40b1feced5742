#pragma once

// Clauses of catalogue rows beyond the node base's operations (see
// catalogueclass.h for the row pattern): constants whose consumer is a node
// class built on the row, fixed texts, the value-category text and the
// option flags that view options hold after their value. The constants are
// static: they answer without a node.

#include "param/values/typedleaf.h" // the base form of the value-category text

#include <QCoreApplication> // labels are translated on every call
#include <QString>

namespace hmi {
namespace param {
namespace catalogue {

// The value-category text: a prefix (empty for the base form), then the
// category name of the node's category code, ':' and the value type's name.
// A leading '*' of a raw type name is not part of the name.
QString valueCategoryText(const char *prefix, int category, const char *valueTypeName);

// The prefixes of the option and layer forms.
extern const char *const kOptionCategoryPrefix;
extern const char *const kLayerCategoryPrefix;

} // namespace catalogue

// The shown flag of a view option, whatever the option's value type: editors
// and menus offer only shown options. It is the option's first option flag.
class ShownOption
{
public:
    virtual ~ShownOption() = default;

    virtual bool firstOptionFlag() const = 0;
    // Stores the flag under the lock; a change marks the option changed and
    // tells its observers, an equal flag tells nobody.
    virtual void setShown(bool shown) = 0;
};

// The two option flags of a view option, after its value: the options groups
// set both. The second counts only while the first is set.
template <typename Parent>
class OptionFlagsHolder : public Parent, public ShownOption
{
public:
    using Parent::Parent;

    bool firstOptionFlag() const override { return m_firstOptionFlag; }
    void setShown(bool shown) override
    {
        ParamLocker locker;
        if (shown == m_firstOptionFlag)
            return;
        m_firstOptionFlag = shown;
        this->markChanged(false);
    }
    bool bothOptionFlags() const { return m_firstOptionFlag && m_secondOptionFlag; }
    void setOptionFlags(bool first, bool second)
    {
        m_firstOptionFlag = first;
        m_secondOptionFlag = second;
    }

private:
    bool m_firstOptionFlag = false;
    bool m_secondOptionFlag = false;
};

// A node whose labels depend on a flag of the node, given at construction.
template <typename Parent>
class LabelFlagHolder : public Parent
{
public:
    LabelFlagHolder(Param *parent, const QString &name, bool labelFlag = true)
        : Parent(parent, name)
        , m_labelFlag(labelFlag)
    {
    }

    bool labelFlag() const { return m_labelFlag; }

private:
    bool m_labelFlag;
};

} // namespace param
} // namespace hmi

// Integer constants, in the row's order; their readers are the node classes
// over the row (the row's table tells the role when a node operation has
// one, and then the row uses that operation's clause instead).
#define QUILLON_INTEGERS_1(a)                                                                                          \
    static constexpr int integerConstantCount = 1;                                                                     \
    static constexpr int integerConstant(int)                                                                          \
    {                                                                                                                  \
        return a;                                                                                                      \
    }
#define QUILLON_INTEGERS_2(a, b)                                                                                       \
    static constexpr int integerConstantCount = 2;                                                                     \
    static constexpr int integerConstant(int index)                                                                    \
    {                                                                                                                  \
        return index == 0 ? a : b;                                                                                     \
    }
#define QUILLON_INTEGERS_3(a, b, c)                                                                                    \
    static constexpr int integerConstantCount = 3;                                                                     \
    static constexpr int integerConstant(int index)                                                                    \
    {                                                                                                                  \
        return index == 0 ? a : index == 1 ? b : c;                                                                    \
    }

// Double constants, likewise.
#define QUILLON_DOUBLES_1(a)                                                                                           \
    static constexpr int doubleConstantCount = 1;                                                                      \
    static constexpr double doubleConstant(int)                                                                        \
    {                                                                                                                  \
        return a;                                                                                                      \
    }
#define QUILLON_DOUBLES_2(a, b)                                                                                        \
    static constexpr int doubleConstantCount = 2;                                                                      \
    static constexpr double doubleConstant(int index)                                                                  \
    {                                                                                                                  \
        return index == 0 ? a : b;                                                                                     \
    }

// Fixed, untranslated texts: a key or a format.
#define QUILLON_FIXED_TEXT(text)                                                                                       \
    static constexpr int fixedTextCount = 1;                                                                           \
    static QString fixedText(int = 0)                                                                                  \
    {                                                                                                                  \
        return QStringLiteral(text);                                                                                   \
    }
#define QUILLON_FIXED_TEXTS_2(a, b)                                                                                    \
    static constexpr int fixedTextCount = 2;                                                                           \
    static QString fixedText(int index)                                                                                \
    {                                                                                                                  \
        return index == 0 ? QStringLiteral(a) : QStringLiteral(b);                                                     \
    }
#define QUILLON_FIXED_TEXTS_3(a, b, c)                                                                                 \
    static constexpr int fixedTextCount = 3;                                                                           \
    static QString fixedText(int index)                                                                                \
    {                                                                                                                  \
        return index == 0 ? QStringLiteral(a) : index == 1 ? QStringLiteral(b) : QStringLiteral(c);                    \
    }

// A label that inserts one of two words, chosen by the node's label flag,
// into a format; format and words are translated.
#define QUILLON_FLAG_LABEL(member, format, setWord, clearWord)                                                         \
    QString member() const override                                                                                    \
    {                                                                                                                  \
        return QCoreApplication::translate(catalogueContext, format)                                                   \
            .arg(QCoreApplication::translate(catalogueContext, this->labelFlag() ? setWord : clearWord));              \
    }

// The value-category text of the node, in the base, option or layer form,
// naming the given value type.
#define QUILLON_TYPE_DESCRIPTION(prefix, valueType)                                                                    \
    QString typeDescription() const                                                                                    \
    {                                                                                                                  \
        return ::hmi::param::catalogue::valueCategoryText(prefix, this->typeCategory(), valueType);                    \
    }
#define QUILLON_BASE_DESCRIPTION(valueType) QUILLON_TYPE_DESCRIPTION("", valueType)
#define QUILLON_OPTION_DESCRIPTION(valueType)                                                                          \
    QUILLON_TYPE_DESCRIPTION(::hmi::param::catalogue::kOptionCategoryPrefix, valueType)
#define QUILLON_LAYER_DESCRIPTION(valueType)                                                                           \
    QUILLON_TYPE_DESCRIPTION(::hmi::param::catalogue::kLayerCategoryPrefix, valueType)

// The option form over the value class's own text of its value type.
#define QUILLON_OPTION_VALUE_CLASS_DESCRIPTION                                                                         \
    QString typeDescription() const                                                                                    \
    {                                                                                                                  \
        return QLatin1String(::hmi::param::catalogue::kOptionCategoryPrefix) + this->typeSignature();                  \
    }
