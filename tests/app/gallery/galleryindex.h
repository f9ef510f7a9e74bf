#pragma once

#include <QString>
#include <QStringList>

// Writes <folder>/index.html: one column per road folder under folder (in the order given,
// then any other folder found), one row per picture name, each cell the picture of that page
// on that road, with the problems found on it listed under it (from <road>/problems.txt).
bool writeGalleryIndex(const QString& folder, const QStringList& roadOrder);
