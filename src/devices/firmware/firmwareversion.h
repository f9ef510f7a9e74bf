#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// A firmware version: major.minor, optionally followed by a hyphen and a two-digit
// pre-release number. A pre-release ranks below the release of the same number.
// An invalid value behaves as the release 0.0 in comparisons.
class FirmwareVersion
{
public:
    static constexpr int noRevision = -1;

    FirmwareVersion() = default;
    explicit FirmwareVersion(const QString& text);
    explicit FirmwareVersion(const char* text);
    // Reads the bytes up to the first zero byte, or all of them.
    explicit FirmwareVersion(const QByteArray& bytes);

    void clear();
    // "-" gives 3.5 or 3.5-01; any other text is a format with %1 (number) and %2
    // (revision) used only when there is a revision.
    QString toString(const QString& separator) const;

    bool operator<(const FirmwareVersion& other) const;
    bool operator>=(const FirmwareVersion& other) const;

    bool hasRevision() const { return revision != noRevision; }

    bool valid = false;
    double number = 0.0;
    QString numberText;
    int revision = noRevision;
    QString revisionText;

private:
    void parse(const QString& text);
};

Q_DECLARE_METATYPE(FirmwareVersion)
