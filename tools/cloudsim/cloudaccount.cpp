/*
 * Makes and reads the account tokens. tokenPayload supplies the members, and makeToken stamps them
 * with the serial and encodes them in the alphabet asked for. For the shared alphabet, piecesOf
 * cuts the JSON into pieces with equivalent spellings, and writeClean searches for a combination
 * whose Base64 reads the same in both alphabets. tokenPayloadOf goes the other way and accepts
 * either alphabet.
 */
#include "cloudaccount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QList>

// The flags are written as the texts "1" and "0", not as JSON booleans. The origin comes from the
// caller, not from the member, because one account may sign in by more than one way.
QJsonObject CloudAccount::tokenPayload(const QString& signInOrigin) const
{
    QJsonObject payload;
    payload.insert(QStringLiteral("email"), email);
    payload.insert(QStringLiteral("nick"), nick);
    payload.insert(QStringLiteral("name"), name);
    payload.insert(QStringLiteral("hsn"), hideSerialNumber ? QStringLiteral("1") : QStringLiteral("0"));
    payload.insert(QStringLiteral("agr"), statsAgreement ? QStringLiteral("1") : QStringLiteral("0"));
    payload.insert(QStringLiteral("ori"), signInOrigin);
    payload.insert(QStringLiteral("cid"), QStringLiteral("0"));
    payload.insert(QStringLiteral("agpp"), QStringLiteral("1"));
    return payload;
}

namespace {

constexpr QByteArray::Base64Options urlForm =
    QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

namespace {

// One piece of the JSON text and the ways it may be written.
using Choices = QList<QByteArray>;

// One byte gives two sextets, two give three and three give four, with missing bits zero, as in
// unpadded Base64. The bytes 7E 7E 7E split into 31, 39, 57 and 62, so that group is not clean.
bool cleanGroup(const char* bytes, int size)
{
    // The sextets of up to three bytes; 62 and 63 are the characters the alphabets differ in.
    const quint32 value = (quint32(quint8(bytes[0])) << 16)
                          | (size > 1 ? quint32(quint8(bytes[1])) << 8 : 0u)
                          | (size > 2 ? quint32(quint8(bytes[2])) : 0u);
    const int sextets = size + 1;
    for (int i = 0; i < sextets; ++i) {
        const quint32 sextet = (value >> (18 - 6 * i)) & 63u;
        if (sextet >= 62)
            return false;
    }
    return true;
}

// Spaces before the opening quote lie outside the text, so they shift the bytes that follow within
// their groups of three without changing the value. Each character is a piece of its own, so an
// escape can be chosen for it alone.
void addText(QList<Choices>& pieces, const QString& text)
{
    pieces.append({"\"", " \"", "  \""});
    for (const QChar c : text) {
        const QByteArray escaped = QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
        // A quote, backslash or control character may not stand bare in a JSON text, and half a
        // surrogate pair has no UTF-8 form of its own, so these have the escape as their only
        // choice.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.isSurrogate())
            pieces.append({escaped});
        else
            pieces.append({QString(c).toUtf8(), escaped});
    }
    pieces.append({"\""});
}

// The pieces of a flat JSON object of texts, numbers and booleans.
QList<Choices> piecesOf(const QJsonObject& object)
{
    QList<Choices> pieces;
    pieces.append({"{"});
    bool first = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!first)
            pieces.append({",", " ,", ", "});
        first = false;
        addText(pieces, it.key());
        pieces.append({":", " :", ": "});
        // QJsonDocument writes only arrays and objects at the top level, so the value is wrapped
        // in an array and the brackets are cut off again: [1700000003] gives 1700000003.
        if (it.value().isString())
            addText(pieces, it.value().toString());
        else
            pieces.append({QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact).mid(1).chopped(1)});
    }
    pieces.append({"}", " }", "  }"});
    return pieces;
}

// A way of writing the pieces from `at` on, after the bytes `pending` not yet grouped, whose
// Base64 holds no sextet 62 or 63; appended to `out`. Dead ends are remembered.
bool writeClean(const QList<Choices>& pieces, int at, const QByteArray& pending, QByteArray& out,
                QSet<QPair<int, QByteArray>>& dead)
{
    // One or two bytes may be left over; they form the last, shorter group and must be clean too.
    if (at == pieces.size())
        return pending.isEmpty() || cleanGroup(pending.constData(), pending.size());
    // Whether the rest can be written depends only on the position and the zero to two pending
    // bytes, so a pair that failed once fails again. Without this the search could grow
    // exponentially with the number of pieces.
    if (dead.contains({at, pending}))
        return false;
    for (const QByteArray& choice : pieces.at(at)) {
        const QByteArray bytes = pending + choice;
        // Two pending bytes and a six-byte escape make eight: six are checked now and two are
        // carried to the next piece.
        const int whole = bytes.size() / 3 * 3;
        bool clean = true;
        for (int i = 0; clean && i < whole; i += 3)
            clean = cleanGroup(bytes.constData() + i, 3);
        if (!clean)
            continue;
        const int mark = out.size();
        out += choice;
        if (writeClean(pieces, at + 1, bytes.mid(whole), out, dead))
            return true;
        // Takes back this choice and whatever was written after it before the next one is tried.
        out.truncate(mark);
    }
    dead.insert({at, pending});
    return false;
}

} // namespace

// Serial 3 gives "iat" 1700000003 and "jti" "t3"; the same payload, serial and form give the same
// token again.
QByteArray makeToken(const QJsonObject& payload, int serial, TokenForm form)
{
    const QByteArray::Base64Options options =
        form == TokenForm::StandardAlphabet ? QByteArray::OmitTrailingEquals : urlForm;
    const QByteArray header = QByteArray(R"({"alg":"HS256","typ":"JWT"})").toBase64(options);
    QJsonObject stamped = payload;
    stamped.insert(QStringLiteral("iat"), 1700000000 + serial);
    stamped.insert(QStringLiteral("jti"), QStringLiteral("t%1").arg(serial));
    QByteArray body = QJsonDocument(stamped).toJson(QJsonDocument::Compact).toBase64(options);
    if (form == TokenForm::SharedAlphabet) {
        // Written with spaces and escapes where needed, so that no sextet is 62 or 63.
        QByteArray json;
        QSet<QPair<int, QByteArray>> dead;
        // When the search finds no spelling, the compact body made above stays.
        if (writeClean(piecesOf(stamped), 0, QByteArray(), json, dead))
            body = json.toBase64(options);
    } else if (form == TokenForm::UrlAlphabet) {
        // Each round changes "jti" ("t3-0", "t3-1" and so on) and encodes again until one of the
        // two characters turns up, for at most 10000 rounds.
        for (int nonce = 0; !body.contains('-') && !body.contains('_') && nonce < 10000; ++nonce) {
            stamped.insert(QStringLiteral("jti"), QStringLiteral("t%1-%2").arg(serial).arg(nonce));
            body = QJsonDocument(stamped).toJson(QJsonDocument::Compact).toBase64(options);
        }
    }
    const QByteArray signature =
        QByteArray("cloudsim-token-").append(QByteArray::number(serial)).toBase64(options);
    return header + '.' + body + '.' + signature;
}

// Mapping '+' and '/' to their URL forms lets one decoder read every TokenForm, and parsing undoes
// the added spaces and escapes. Header and signature are not looked at.
QJsonObject tokenPayloadOf(const QByteArray& token)
{
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() < 2)
        return QJsonObject();
    const QByteArray json = QByteArray::fromBase64(
        QByteArray(parts.at(1)).replace('+', '-').replace('/', '_'), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(json).object();
}
