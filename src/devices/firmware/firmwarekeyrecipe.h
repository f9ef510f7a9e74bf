#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The byte-mixing recipe that turns the 16-byte initialisation vector of a firmware package
// into the 16-byte value whose SHA-256 digest is the package's AES-256 key. The recipe is a
// configuration value: it must equal the one used by whoever builds the packages.
//
// Text form: 16 byte expressions separated by ';' (a final ';' is allowed), giving the output
// bytes 0 to 15 in order. Spaces, tabs and line breaks may stand around operands, operators
// and ';'; an operand itself is written without them (v7, v0..v4, 0x3c).
//
//   recipe  = byte ';' byte ';' ... byte [';']      exactly 16 bytes
//   byte    = xor { '|' xor }                       OR binds loosest,
//   xor     = and { '^' and }                       then XOR,
//   and     = operand { '&' operand }               then AND (as in C)
//   operand = 'v' N                                 vector byte N, 0 to 15
//           | 'v' N '..' 'v' M                      XOR of vector bytes N to M, N < M
//           | '0x' H [H]                            an 8-bit constant, one or two hex digits
//
// Every byte expression names at least one vector byte. No parentheses. Example:
//   v3 ^ v7 | 0x21; v0..v4 & 0x7f; v9; ...   byte 0 is (v3 XOR v7) OR 0x21, byte 1 is
//   (v0 XOR v1 XOR v2 XOR v3 XOR v4) AND 0x7f, byte 2 is v9.
class FirmwareKeyRecipe
{
public:
    static constexpr int vectorLength = 16;

    // An invalid recipe: derives nothing.
    FirmwareKeyRecipe() = default;

    // Parses the text form. On failure the result is invalid and error (when given) says
    // what is wrong and where; on success error is cleared.
    static FirmwareKeyRecipe parse(const QString& text, QString* error = nullptr);

    bool isValid() const { return m_bytes.size() == vectorLength; }
    // The 16 mixed bytes of the vector; empty when the recipe is invalid or the vector is not
    // 16 bytes long.
    QByteArray derive(const QByteArray& vector) const;
    // SHA-256 of derive(vector): the 32-byte AES key; empty when derive gives nothing.
    QByteArray aesKey(const QByteArray& vector) const;

    // The one recipe of the process, used by decodeFirmwarePackage. Installing a text that
    // does not parse leaves no valid recipe installed (so no package decodes) and returns
    // false with the error message.
    static bool install(const QString& text, QString* error = nullptr);
    static void install(const FirmwareKeyRecipe& recipe);
    static FirmwareKeyRecipe installed();

private:
    struct Operand
    {
        bool constant = false;
        quint8 value = 0; // the constant
        int first = 0;    // vector indexes, first == last for one byte
        int last = 0;
    };
    using AndChain = QVector<Operand>;
    using XorChain = QVector<AndChain>;
    using Expression = QVector<XorChain>; // OR of XOR of AND

    static quint8 evaluate(const Expression& expression, const QByteArray& vector);

    QVector<Expression> m_bytes;

    friend class FirmwareKeyRecipeParser;
};
