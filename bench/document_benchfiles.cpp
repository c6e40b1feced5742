#include "document_benchfiles.h"

#include "document/filelist.h"

#include "config/preferences.h"

#include "param/core/paramsys.h"

#include "support/productprofile.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopedPointer>
#include <QTemporaryDir>

struct BenchFiles::Data
{
    QScopedPointer<QCoreApplication> app;
    QTemporaryDir folder;
};

BenchFiles::BenchFiles()
    : m_data(new Data)
{
    static int argc = 1;
    static char name[] = "document_bench";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        m_data->app.reset(new QCoreApplication(argc, argv));
    setProductProfileFolder(m_data->folder.path());
    QFile profile(productProfilePath(currentProductId()));
    profile.open(QIODevice::WriteOnly);
    profile.write("advanced=1\n");
    profile.close();
    hmi::param::ParamSys::createRoot();
    createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
    createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
}

BenchFiles::~BenchFiles() = default;

const BenchFiles &BenchFiles::get()
{
    static const BenchFiles files;
    return files;
}

QString BenchFiles::pathOf(const QString &name) const
{
    return m_data->folder.filePath(name);
}
