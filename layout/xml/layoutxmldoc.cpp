/*
 * Moves layout contexts between memory and XML, from bytes or from a file, and to a file. Loading
 * parses into the document itself and then builds the context from it, with remapLayoutId
 * supplying fresh ids along the way. Failures that arrive as HException are thrown again with the
 * operation named in front.
 */
#include "layout/xml/layoutxmldoc.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutdocumentreader.h"
#include "layout/xml/layoutxmlformat.h"
#include "layout/xml/layoutxmlwriter.h"

#include "config/layers/layerproperties.h"

#include "support/hexception.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

const char *const kLayoutXmlDocContext = "LayoutXmlDoc";

QString layoutXmlDocText(const char *text)
{
    return QCoreApplication::translate(kLayoutXmlDocContext, text);
}

HException wrappedError(const QString &message)
{
    return HException(message, HException::FileFormat);
}

} // namespace

LayoutXmlDoc::LayoutXmlDoc() = default;

void LayoutXmlDoc::loadContextFromText(LayoutContext &context, const QByteArray &text)
{
    try {
        // Stored inside a file that came from elsewhere: bounded as a file is.
        if (text.size() > kMaxFileBytes)
            throw HException(layoutXmlDocText("it holds more than %1 bytes.").arg(kMaxFileBytes),
                             HException::FileFormat);
        setContentFromBytes(text);
        // Assigned only once read whole: a failure leaves the caller's
        // context as it was.
        context = readLayoutDoc(*this);
    } catch (const HException &error) {
        throw wrappedError(layoutXmlDocText("Cannot read the session layout: %1").arg(error.message()));
    }
}

void LayoutXmlDoc::loadContextFromFile(LayoutContext &context, const QString &path)
{
    try {
        // Read into a local context first, so a failure leaves the caller's one unchanged.
        load(path);
        LayoutContext read = readLayoutDoc(*this);
        read.path = path;
        context = std::move(read);
    } catch (const HException &error) {
        throw wrappedError(layoutXmlDocText("Cannot read the layout %1: %2").arg(path, error.message()));
    }
}

void LayoutXmlDoc::saveContextToFile(const LayoutContext &context, const QString &path)
{
    try {
        // The bytes are complete before saveBytes is called, so an error while writing the XML
        // never reaches the target path.
        saveBytes(path, writeLayoutBytes(context, kFileIndent, path));
    } catch (const HException &error) {
        throw wrappedError(layoutXmlDocText("Cannot save the layout %1: %2").arg(path, error.message()));
    }
}

int LayoutXmlDoc::remapLayoutId(int storedId)
{
    // The counter advances even for a known id, which merely leaves a gap. From 40, stored ids 7,
    // 9 and 7 give 41, 42 and 41 again, with the counter at 43.
    const int fresh = ++LayerProperties::layerIdCounter();
    const int id = idMap.value(storedId, fresh);
    idMap.insert(storedId, id);
    return id;
}
