/*
 * Parses the text of an ESBT law file into laws in one pass from top to bottom, and gives up the
 * whole file at the first thing wrong by throwing EsbtFormatError. A line of 16 fields starts a
 * new law, and a line of 6 fields goes to the law started last, which checks the element's order
 * and place. The announced counts of elements and laws are compared with what was collected after
 * the last line. Apart from the parsing, one pointer shared by the whole process holds the
 * installed beam maker.
 */
#include "config/scan/esbtlawset.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

#include <limits>

namespace {

EsbtLawSet::BeamMaker g_esbtBeamMaker = nullptr;

// The space belongs to the separator: "1;2" stays one field, so such a line has the wrong field
// count and is refused.
const QString &esbtSeparator()
{
    static const QString separator = QStringLiteral("; ");
    return separator;
}

QString esbtText(const char *text)
{
    return QCoreApplication::translate("EsbtLawSet", text);
}

[[noreturn]] void esbtFail(const QString &message)
{
    throw EsbtFormatError(message.toStdString());
}

// The whole field one integer, else the line is refused naming the field.
int esbtInteger(const QString &field, int line)
{
    bool ok = false;
    // An empty field and a number beyond the range of int fail here as well as plain text.
    const int value = field.toInt(&ok);
    if (!ok)
        esbtFail(esbtText("Line %1: \"%2\" is not an integer.").arg(line).arg(field.left(40)));
    return value;
}

QString esbtContentText(const QByteArray &content)
{
    // Trimming also drops the last line break, which would otherwise leave an empty last line that
    // read refuses.
    const int end = content.indexOf('\0');
    return QString::fromLatin1(end < 0 ? content : content.left(end)).trimmed();
}

} // namespace

void EsbtLaw::addElement(const int (&fields)[6])
{
    // Element numbers run 1, 2, 3 without gaps, so a repeated, skipped or zero number is refused,
    // and so is one above the announced count. Both checks come before the append: a refused line
    // leaves the law as it was.
    const int e = fields[0];
    if (e > elementCount || e != nextElement)
        esbtFail(esbtText("Element %1 is out of order (element %2 expected, %3 announced).")
                     .arg(e)
                     .arg(nextElement)
                     .arg(elementCount));
    // The first indices count from 0 and the element numbers from 1: with transmitFirst 16,
    // element 1 gets index 16 and element 2 index 17. The sum is taken in 64 bits so that it
    // cannot overflow before the range check.
    const qint64 transmit = qint64(e) + transmitFirst - 1;
    const qint64 receive = qint64(e) + receiveFirst - 1;
    if (transmit < 0 || receive < 0 || transmit > std::numeric_limits<int>::max()
        || receive > std::numeric_limits<int>::max())
        esbtFail(esbtText("Element %1 lies outside the probe (transmit index %2, receive index %3).")
                     .arg(e)
                     .arg(transmit)
                     .arg(receive));
    EsbtElement element;
    element.transmitIndex = static_cast<int>(transmit);
    element.receiveIndex = static_cast<int>(receive);
    element.transmitDelay = fields[2];
    element.receiveDelay = fields[3];
    // A delay of 65535 marks the element as unused on that side; the number is still kept as its
    // delay, so test the flag before using the delay.
    element.transmitUsed = fields[2] != 65535;
    element.receiveUsed = fields[3] != 65535;
    elements.append(element);
    nextElement = e + 1;
}

int EsbtLaw::firstTransmitElement() const
{
    return elements.isEmpty() ? -1 : elements.first().transmitIndex;
}

int EsbtLaw::firstReceiveElement() const
{
    return elements.isEmpty() ? -1 : elements.first().receiveIndex;
}

int EsbtLaw::lastTransmitElement() const
{
    // Searches from the end for a used element: with indices 0 to 3 and the last one unused, the
    // result is 2. It can be -1 while firstTransmitElement gives an index, since that one ignores
    // the flag.
    for (int i = elements.size() - 1; i >= 0; --i) {
        if (elements.at(i).transmitUsed)
            return elements.at(i).transmitIndex;
    }
    return -1;
}

int EsbtLaw::lastReceiveElement() const
{
    for (int i = elements.size() - 1; i >= 0; --i) {
        if (elements.at(i).receiveUsed)
            return elements.at(i).receiveIndex;
    }
    return -1;
}

int EsbtLaw::usedTransmitElements() const
{
    // Unused elements between used ones are not counted, so the result can be smaller than the
    // span from first to last.
    int used = 0;
    for (const EsbtElement &element : elements)
        used += element.transmitUsed ? 1 : 0;
    return used;
}

int EsbtLaw::usedReceiveElements() const
{
    int used = 0;
    for (const EsbtElement &element : elements)
        used += element.receiveUsed ? 1 : 0;
    return used;
}

EsbtLawSet::Header EsbtLawSet::header(const QByteArray &content)
{
    // At most nine digits are captured for each number, which keeps the conversions below within
    // int.
    static const QRegularExpression expression(QStringLiteral("^ESBT (\\d{1,9})\\.(\\d{1,9}) (-?\\d{1,9})"));
    Header header;
    const QRegularExpressionMatch match = expression.match(esbtContentText(content));
    if (match.hasMatch()) {
        header.major = match.captured(1).toInt();
        header.minor = match.captured(2).toInt();
        header.lawCount = match.captured(3).toInt();
    }
    return header;
}

EsbtLawSet EsbtLawSet::read(const QByteArray &content)
{
    const QString text = esbtContentText(content);
    const Header head = header(content);
    if (head.lawCount < 0)
        esbtFail(esbtText("The law count %1 is negative.").arg(head.lawCount));
    // After the trimming, a text with a header alone has one line and is refused here.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() < 2)
        esbtFail(esbtText("The file ends in its header."));
    lines.removeFirst();

    EsbtLawSet set;
    int lineNumber = 1;
    for (QString line : qAsConst(lines)) {
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(esbtSeparator());
        if (fields.size() == 16) {
            int values[16];
            for (int i = 0; i < 16; ++i)
                values[i] = esbtInteger(fields.at(i), lineNumber);
            EsbtLaw law;
            // The file counts first elements from 1, the law from 0: 17 becomes 16. The
            // subtraction is done in 64 bits and held at the lowest int, because that value less
            // one would overflow; addElement then refuses the negative index.
            law.receiveFirst = static_cast<int>(qint64(values[8]) - 1 < std::numeric_limits<int>::min()
                                                    ? std::numeric_limits<int>::min()
                                                    : qint64(values[8]) - 1);
            law.transmitFirst = static_cast<int>(qint64(values[7]) - 1 < std::numeric_limits<int>::min()
                                                     ? std::numeric_limits<int>::min()
                                                     : qint64(values[7]) - 1);
            // A field of 4500 gives 45 degrees.
            law.angleDeg = values[6] * angleScale;
            law.elementCount = values[0];
            law.requiredValue = values[4];
            law.delayOffset = values[11];
            set.m_laws.append(law);
            // Appended together with the law, so that one index serves both lists; a field of 1500
            // gives 1.5 mm.
            set.m_lawOffsets.append(values[9] * lengthScale);
        } else if (fields.size() == 6 && !set.m_laws.isEmpty()) {
            int values[6];
            for (int i = 0; i < 6; ++i)
                values[i] = esbtInteger(fields.at(i), lineNumber);
            // Checked before addElement, which tests the element number and the indices but not
            // the sign of the delays.
            for (int value : values) {
                if (value < 0)
                    esbtFail(esbtText("Line %1: an element field is negative (%2).").arg(lineNumber).arg(value));
            }
            try {
                set.m_laws.last().addElement(values);
            } catch (const EsbtFormatError &error) {
                // addElement does not know the line, so its message is thrown again with the line
                // number in front.
                esbtFail(esbtText("Line %1: %2").arg(lineNumber).arg(QString::fromStdString(error.what())));
            }
        } else {
            esbtFail(esbtText("Line %1 is neither a law line nor an element line.").arg(lineNumber));
        }
    }
    for (int i = 0; i < set.m_laws.size(); ++i) {
        const EsbtLaw &law = set.m_laws.at(i);
        // Surplus elements were refused as they came, so this finds laws that ended too early, and
        // negative counts.
        if (law.elements.size() != law.elementCount)
            esbtFail(esbtText("Law %1 announces %2 elements and holds %3.")
                         .arg(i + 1)
                         .arg(law.elementCount)
                         .arg(law.elements.size()));
    }
    if (set.m_laws.size() != head.lawCount)
        esbtFail(
            esbtText("The header announces %1 laws and the file holds %2.").arg(head.lawCount).arg(set.m_laws.size()));
    return set;
}

bool EsbtLawSet::hasLawWithoutRequiredValue() const
{
    for (const EsbtLaw &law : m_laws) {
        if (law.requiredValue == 0)
            return true;
    }
    return false;
}

// A later call replaces the maker, and a null pointer removes it.
void EsbtLawSet::installBeamMaker(BeamMaker maker)
{
    g_esbtBeamMaker = maker;
}

EsbtLawSet::BeamMaker EsbtLawSet::beamMaker()
{
    return g_esbtBeamMaker;
}
