#pragma once

#include <QString>
#include <QStringList>

// What decides which settings a unit is offered, as the driver reads it from the unit after
// it connected ("facts type=orvik variant=v3 edition=expert zev=1 magazine=1 ...").
struct GalleryUnitFacts
{
    static GalleryUnitFacts parse(const QString& factsLine);

    QString fullName() const;

    QString type;
    QString variant;
    QString edition;
    bool zev = false;
    int magazine = 0;      // MAGAZINE of profile 0, the profile the pages open on
    int regionalLock = 0;
    int profilability = 0;
    bool valid = false;
};

// Whether a tile or unit-bound part of a page is shown on this unit by the visibility rules
// of the pages: 1 shown, 0 hidden, -1 where the rule turns on the unit's live state
// (calibration, sensors) or the part is not one the rules name.
int expectedShown(const QString& page, const QString& name, const GalleryUnitFacts& unit);

// The parts of a "shown <page> name=1,name=0,..." line that differ from the rules, each as
// "<page>: <name> shown|hidden, should be hidden|shown".
QStringList visibilityMismatches(const QString& shownLine, const GalleryUnitFacts& unit);
