#pragma once

#include <QChar>
#include <QList>
#include <QPointer>
#include <QString>

class CursorMeasurements;

namespace hmi {
namespace param {
class Param;
class ParamList;
} // namespace param
} // namespace hmi

// The readings that a cursor publishes of its points in its file's list of
// derived values, and the changes of that list.
namespace cursorreadingnodes {

// The arrows of the display texts: along the first axis, along the third
// axis (down), along the ultrasound path, and the depth fold.
extern const QChar alongFirstAxis;
extern const QChar alongThirdAxis;
extern const QChar alongPath;
extern const QChar depthFold;
// A position is shown to a tenth of a millimetre, unlinked.
constexpr int positionDecimals = 1;
constexpr bool positionLinked = false;

// The list's structure is committed, and so announced once, on every way
// out of a change, a failure's included.
class ListChange
{
public:
    explicit ListChange(hmi::param::ParamList &list);
    ~ListChange();
    ListChange(const ListChange &) = delete;
    ListChange &operator=(const ListChange &) = delete;

private:
    hmi::param::ParamList &m_list;
};

// Takes every reading still in the list out of it, and forgets them all.
void removeFrom(hmi::param::ParamList &list, QList<QPointer<hmi::param::Param>> &readings);

// The point's readings along the view's axes, named name + suffix and shown
// as text + arrow + word: down and across follow the point's data
// coordinates, the fold its depth as text, the path position its
// ultrasound position. Each throws HException when the point lacks the
// member it follows.
hmi::param::Param *downReading(hmi::param::ParamList &list, const QString &name, CursorMeasurements &point,
                               const QString &text, const QString &word = QString());
hmi::param::Param *foldReading(hmi::param::ParamList &list, const QString &name, CursorMeasurements &point,
                               const QString &text, const QString &word = QString());
hmi::param::Param *pathReading(hmi::param::ParamList &list, const QString &name, CursorMeasurements &point,
                               const QString &text, const QString &word = QString());
hmi::param::Param *acrossReading(hmi::param::ParamList &list, const QString &name, CursorMeasurements &point,
                                 const QString &text, const QString &word = QString());

} // namespace cursorreadingnodes
