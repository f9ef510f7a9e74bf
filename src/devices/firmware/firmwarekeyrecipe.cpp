/*
 * Evaluates a parsed recipe on a vector and hashes the result into an AES key. The parser fills
 * the nested expressions, derive runs evaluate once per output byte, and aesKey hashes the bytes.
 * The installed recipe is shared under a mutex and handed out by value, so a later install does
 * not alter a copy already taken.
 */
#include "firmwarekeyrecipe.h"

#include "firmwarekeyrecipeparser.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>

FirmwareKeyRecipe FirmwareKeyRecipe::parse(const QString& text, QString* error)
{
    FirmwareKeyRecipe recipe;
    FirmwareKeyRecipeParser parser(text);
    // A failed parse can leave expressions behind. A text with 17 of them fails with 16 already
    // stored, which isValid would accept without this clearing.
    if (!parser.parse(recipe.m_bytes))
        recipe.m_bytes.clear();
    if (error)
        *error = parser.error();
    return recipe;
}

quint8 FirmwareKeyRecipe::evaluate(const Expression& expression, const QByteArray& vector)
{
    quint8 orValue = 0;
    for (const XorChain& xorChain : expression) {
        quint8 xorValue = 0;
        for (const AndChain& andChain : xorChain) {
            // All ones is neutral for AND, as zero is for XOR and OR, so the first operand passes
            // through unchanged.
            quint8 andValue = 0xFF;
            for (const Operand& operand : andChain) {
                quint8 value = operand.value;
                if (!operand.constant) {
                    value = 0;
                    for (int i = operand.first; i <= operand.last; ++i)
                        value ^= quint8(vector.at(i));
                }
                andValue &= value;
            }
            xorValue ^= andValue;
        }
        orValue |= xorValue;
    }
    return orValue;
}

QByteArray FirmwareKeyRecipe::derive(const QByteArray& vector) const
{
    // evaluate reads the vector without a range check and relies on this length test.
    if (!isValid() || vector.size() != vectorLength)
        return QByteArray();
    QByteArray value(vectorLength, '\0');
    for (int i = 0; i < vectorLength; ++i)
        value[i] = char(evaluate(m_bytes.at(i), vector));
    return value;
}

QByteArray FirmwareKeyRecipe::aesKey(const QByteArray& vector) const
{
    const QByteArray value = derive(vector);
    // Hashing an empty value would still give 32 bytes that look like a key, so emptiness is
    // passed on instead.
    return value.isEmpty() ? QByteArray()
                           : QCryptographicHash::hash(value, QCryptographicHash::Sha256);
}

namespace {

QMutex installedMutex;
FirmwareKeyRecipe installedRecipe;

} // namespace

bool FirmwareKeyRecipe::install(const QString& text, QString* error)
{
    const FirmwareKeyRecipe recipe = parse(text, error);
    install(recipe);
    return recipe.isValid();
}

void FirmwareKeyRecipe::install(const FirmwareKeyRecipe& recipe)
{
    QMutexLocker lock(&installedMutex);
    installedRecipe = recipe;
}

FirmwareKeyRecipe FirmwareKeyRecipe::installed()
{
    QMutexLocker lock(&installedMutex);
    return installedRecipe;
}
