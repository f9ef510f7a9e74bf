#pragma once

#include <QObject>
#include <QStringList>

// Splits the numbered reason and remedy texts of a trouble code ("1. …<br>2. …") into the
// items that the detail popup lists behind its dots.
class Diagnostics : public QObject
{
    Q_OBJECT
public:
    explicit Diagnostics(QObject* parent = nullptr);

    // The items of s without their numbers and without the four characters (such as "<br>")
    // before each further number; text before the first number is dropped. A text without
    // any numbered item is returned as its only item.
    Q_INVOKABLE QStringList getParsedList(const QString& s) const;
};
