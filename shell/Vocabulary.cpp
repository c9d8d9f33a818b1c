/*
 * Number helpers: zero-padded three-digit text, and a lenient reader that takes the leading
 * decimal number of a text, ignores what follows, and clamps the result into an int.
 */
#include "shell/Vocabulary.h"

#include <cmath>
#include <limits>

namespace zub {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString threeDigits(int n)
{
    // 7 gives "007"; 1234 gives "1234", since the width is only a minimum.
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Only leading spaces and tabs are skipped. Then come an optional sign, digits and an optional
// fraction: "  -12.5kg" gives -12.5, while "abc", "." and a lone "-" give 0.
double readDecimal(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < n && isAsciiDigit(text[j])) {
            while (j < n && isAsciiDigit(text[j]))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    if (ok && std::isfinite(v))
        return v;
    // Out of range for a double: keep the sign, go to the largest value.
    const bool negative = text[start] == QLatin1Char('-');
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}

int readAsNumber(const QString& text)
{
    // Truncates toward zero, so "-3.9" gives -3. Values beyond the int range clamp: "5e10" gives
    // INT_MAX.
    const double v = std::trunc(readDecimal(text));
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace zub
