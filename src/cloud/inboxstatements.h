#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One message of a statement array in a cloud answer, its members as the cloud sends them
// (JSON strings; a member of another JSON type reads as empty text).
struct InboxStatement
{
    QString id;
    QString title;     // Base64 of UTF-8 text
    QString content;   // Base64 of UTF-8 text, newlines mark line breaks
    QString timestamp; // decimal seconds since 1970-01-01 UTC
    QString priority;  // decimal; 1 marks a critical message
};

// The elements of the array under key in a JSON answer body that have all five members, in
// order; none for a body that is not JSON, a missing key or a value that is not an array.
QVector<InboxStatement> readStatementArray(const QByteArray& body, const QString& key);

// Base64 of UTF-8 text, up to its first zero byte.
QString decodeStatementText(const QString& base64);

// The body of a message as rich text: '&', '<', '>' and '"' written as entities, so that the
// message shows as the text it is and brings no markup of its own, then its web addresses
// made links and its newlines "<br>" (linkifyStatement).
QString statementRichText(const QString& text);

// Each web address of the text (with or without "http://" or "https://") becomes a link in
// the inbox's yellow, "https://" put before an address without a scheme; newlines become
// "<br>".
QString linkifyStatement(const QString& text);
