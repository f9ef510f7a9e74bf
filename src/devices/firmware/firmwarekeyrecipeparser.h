#pragma once

#include "firmwarekeyrecipe.h"

#include <QString>

// Reads the text form of a FirmwareKeyRecipe one token at a time; positions in its messages
// count characters from 1.
class FirmwareKeyRecipeParser
{
public:
    explicit FirmwareKeyRecipeParser(const QString& text) : m_text(text) {}

    // Fills bytes with the 16 byte expressions, or returns false with error() set.
    bool parse(QVector<FirmwareKeyRecipe::Expression>& bytes);
    QString error() const { return m_error; }

private:
    bool parseByte(FirmwareKeyRecipe::Expression& expression, int index);
    bool parseOperand(FirmwareKeyRecipe::Operand& operand, int index);
    bool readIndex(int& value, int index);
    template <typename Predicate> QString takeWhile(Predicate accept);
    void skipSpace();
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek() const { return m_text.at(m_at); }
    bool fail(const QString& message);
    // The message, followed by what stands at the current position.
    bool failAt(const QString& message);

    const QString m_text;
    int m_at = 0;
    QString m_error;
};
