#pragma once

#include <QList>
#include <QString>

namespace hmi {
namespace param {

// The value texts that leaves refused while a document was read: how many,
// and the first of them with the paths of their leaves. Bounded, so that a
// hostile document of a million refused values costs no more than ten.
class RefusedValues
{
public:
    // How many refusals are kept with their path and text.
    static constexpr int kKept = 10;

    struct Refusal
    {
        QString path;
        QString text;
    };

    void add(const QString &path, const QString &text);
    bool isEmpty() const { return m_count == 0; }
    int count() const { return m_count; }
    // The first kKept refusals, in the order the leaves refused them.
    const QList<Refusal> &first() const { return m_first; }

    // The warning that tells the user: the document's file and the count,
    // then a line for each of the first refusals (its path below basePath,
    // which names the element of the file, and its text) and how many more.
    QString warningText(const QString &fileName, const QString &basePath) const;

private:
    QList<Refusal> m_first;
    int m_count = 0;
};

} // namespace param
} // namespace hmi
