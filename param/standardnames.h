#pragma once

#include <QString>

namespace hmi {
namespace param {

// The standard names that every unit working with the tree shares.
struct StandardNames
{
    static const QString &system()
    {
        static const QString name = QStringLiteral("System");
        return name;
    }
    static const QString &dev()
    {
        static const QString name = QStringLiteral("dev");
        return name;
    }
    static const QString &files()
    {
        static const QString name = QStringLiteral("files");
        return name;
    }
    static const QString &prefs()
    {
        static const QString name = QStringLiteral("prefs");
        return name;
    }
    static const QString &tscan()
    {
        static const QString name = QStringLiteral("tscan");
        return name;
    }
    static const QString &ver()
    {
        static const QString name = QStringLiteral("ver");
        return name;
    }
};

// Splits each slash-separated path into its parts, dropping empty parts.
QList<QStringList> splitPathList(const QStringList &paths);

} // namespace param
} // namespace hmi
