#pragma once

#include <QList>
#include <QString>

// The request kinds the station sends, by the names it gives them ("LOGIN", "FEEDBACK", ...),
// with the value of each, its path group and the endpoint name the stand-in uses unless a
// station configuration names another.
struct CloudRequestKind
{
    int value;            // 1 to 26
    const char* name;     // "APPLICATION_INFO", "LOGIN", ...
    bool accountGroup;    // account prefix (true) or device prefix (false)
    const char* endpoint; // default endpoint name, the last segment of the path
};

// Every kind 1 to 26, in value order.
const QList<CloudRequestKind>& cloudRequestKinds();
// The kind of that name (case-sensitive), or null.
const CloudRequestKind* cloudRequestKind(const QString& name);
