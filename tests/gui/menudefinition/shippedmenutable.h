#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The sections of the shipped menu definition as the editors need them, each
// row written as in the file: the path, then " LOCKABLE" and " HIDEABLE".
// Written out here, not read from the resource, so that the resource is
// checked against it.
struct ShippedMenuSection
{
    QString name;
    QStringList rows;
};

const std::vector<ShippedMenuSection> &shippedMenuSections();
