/*
 * Turns the recipe text into nested OR, XOR and AND chains in one pass from left to right. The
 * methods share the cursor m_at: parse loops over the bytes, parseByte over operands and
 * operators, and parseOperand and readIndex take the tokens. A false result is passed straight up,
 * so the first error is the one reported. An object reads its text once, since nothing rewinds the
 * cursor for a second run.
 */
#include "firmwarekeyrecipeparser.h"

namespace {

bool isHexDigit(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// Takes the whole matching run, however long, and leaves the length check to the caller. So 0x123
// is refused as one constant and not read as 0x12 with a stray 3.
template <typename Predicate> QString FirmwareKeyRecipeParser::takeWhile(Predicate accept)
{
    const int start = m_at;
    while (!atEnd() && accept(peek()))
        ++m_at;
    return m_text.mid(start, m_at - start);
}

bool FirmwareKeyRecipeParser::parse(QVector<FirmwareKeyRecipe::Expression>& bytes)
{
    skipSpace();
    if (atEnd())
        return fail(QStringLiteral("the key recipe is empty"));
    while (!atEnd()) {
        FirmwareKeyRecipe::Expression expression;
        if (!parseByte(expression, bytes.size()))
            return false;
        bytes.append(expression);
        // parseByte succeeds only at the end of the text or on a ';', so nothing else can be
        // stepped over here.
        if (!atEnd())
            ++m_at; // the ';' that ended the byte
        // This lets a final ';' with trailing space end the loop, while a doubled ';' reaches
        // parseByte and fails for want of an operand.
        skipSpace();
    }
    // Too many expressions have already failed in parseByte, so this catches too few.
    if (bytes.size() != FirmwareKeyRecipe::vectorLength)
        return fail(QStringLiteral("the key recipe needs %1 byte expressions separated by "
                                   "';', it has %2")
                        .arg(FirmwareKeyRecipe::vectorLength)
                        .arg(bytes.size()));
    return true;
}

bool FirmwareKeyRecipeParser::parseByte(FirmwareKeyRecipe::Expression& expression, int index)
{
    if (index >= FirmwareKeyRecipe::vectorLength)
        return failAt(
            QStringLiteral("more than %1 byte expressions").arg(FirmwareKeyRecipe::vectorLength));
    // Start with one XOR chain holding one empty AND chain, so that last().last() below has a
    // chain to append to.
    expression = {FirmwareKeyRecipe::XorChain{FirmwareKeyRecipe::AndChain{}}};
    bool namesVector = false;
    const int start = m_at;
    for (;;) {
        FirmwareKeyRecipe::Operand operand;
        if (!parseOperand(operand, index))
            return false;
        namesVector = namesVector || !operand.constant;
        expression.last().last().append(operand);
        skipSpace();
        if (atEnd() || peek() == QLatin1Char(';'))
            break;
        const QChar op = peek();
        // Precedence comes from which level gets a new chain: '|' opens an XOR chain, '^' an AND
        // chain, and '&' stays in the current one. For example, v1 | v2 ^ v3 & v4 becomes {{v1}}
        // and {{v2}, {v3, v4}}.
        if (op == QLatin1Char('|'))
            expression.append(FirmwareKeyRecipe::XorChain{FirmwareKeyRecipe::AndChain{}});
        else if (op == QLatin1Char('^'))
            expression.last().append(FirmwareKeyRecipe::AndChain{});
        else if (op != QLatin1Char('&'))
            return failAt(QStringLiteral("byte %1: expected '&', '^', '|' or ';'").arg(index));
        ++m_at;
        skipSpace();
    }
    // Constants alone would give the same output byte for every vector. The cursor is past the
    // expression by now, so the message names its start.
    if (!namesVector)
        return fail(
            QStringLiteral("byte %1 (position %2) names no vector byte").arg(index).arg(start + 1));
    return true;
}

bool FirmwareKeyRecipeParser::parseOperand(FirmwareKeyRecipe::Operand& operand, int index)
{
    if (m_text.midRef(m_at, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        const int start = m_at;
        m_at += 2;
        const QString digits = takeWhile([](QChar c) { return isHexDigit(c); });
        if (digits.isEmpty() || digits.size() > 2) {
            // Step back so that the message quotes the start of the constant and not what follows
            // it.
            m_at = start;
            return failAt(QStringLiteral("byte %1: a constant is 0x and one or two hex "
                                         "digits")
                              .arg(index));
        }
        operand.constant = true;
        operand.value = quint8(digits.toUInt(nullptr, 16));
        return true;
    }
    if (!readIndex(operand.first, index))
        return false;
    // A single byte is stored as a run of one, which lets evaluate use the same loop for both.
    operand.last = operand.first;
    if (m_text.midRef(m_at, 2) == QLatin1String("..")) {
        const int start = m_at;
        m_at += 2;
        if (!readIndex(operand.last, index))
            return false;
        if (operand.last <= operand.first) {
            m_at = start;
            return failAt(QStringLiteral("byte %1: a run vN..vM needs N below M").arg(index));
        }
    }
    return true;
}

bool FirmwareKeyRecipeParser::readIndex(int& value, int index)
{
    if (atEnd() || peek() != QLatin1Char('v'))
        return failAt(QStringLiteral("byte %1: expected a vector byte (v0 to v15), a run "
                                     "(such as v0..v4) or a constant (such as 0x3c)")
                          .arg(index));
    const int start = m_at++;
    const QString digits = takeWhile([](QChar c) { return c >= '0' && c <= '9'; });
    // Three or more digits are refused by length, so toInt cannot overflow: v07 reads as 7, but
    // v007 fails.
    value = digits.size() <= 2 ? digits.toInt() : -1;
    // The empty test is needed because toInt gives 0 for no digits, and a bare v would pass as v0.
    if (digits.isEmpty() || value >= FirmwareKeyRecipe::vectorLength || value < 0) {
        m_at = start;
        return failAt(QStringLiteral("byte %1: a vector byte is v0 to v15").arg(index));
    }
    return true;
}

void FirmwareKeyRecipeParser::skipSpace()
{
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
        ++m_at;
}

bool FirmwareKeyRecipeParser::fail(const QString& message)
{
    m_error = message;
    return false;
}

bool FirmwareKeyRecipeParser::failAt(const QString& message)
{
    // peek needs a position inside the text, so the end is tested first.
    const QString found =
        atEnd() ? QStringLiteral("the end of the text") : QStringLiteral("'%1'").arg(peek());
    return fail(QStringLiteral("%1, found %2 at position %3").arg(message, found).arg(m_at + 1));
}
