#include "foundation/Vocabulary.h"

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
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

double readDecimal(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    // Where the first digit that is not 0 stands against the decimal point:
    // 1 for "1", 3 for "100", 0 for "0.5", -2 for "0.005".
    qsizetype digits = 0;
    qsizetype leadPlace = 0;
    bool leadSeen = false;
    while (i < n && isAsciiDigit(text[i])) {
        if (leadSeen || text[i] != QLatin1Char('0')) {
            leadSeen = true;
            ++leadPlace;
        }
        ++i;
        ++digits;
    }
    const bool fraction = i < n && text[i] == QLatin1Char('.');
    if (fraction) {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            if (!leadSeen && text[i] != QLatin1Char('0'))
                leadSeen = true;
            else if (!leadSeen)
                --leadPlace;
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it.
    qsizetype exponent = 0;
    bool exponentRead = false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            negativeExponent = text[j++] == QLatin1Char('-');
        if (j < n && isAsciiDigit(text[j])) {
            for (; j < n && isAsciiDigit(text[j]); ++j) {
                if (exponent < 100000) // far past any double either way
                    exponent = exponent * 10 + text[j].digitValue();
            }
            if (negativeExponent)
                exponent = -exponent;
            exponentRead = true;
            i = j;
        }
    }
    // Whole numbers of up to fifteen digits (every number the preferences
    // file writes) are exact in a double: no need for the general reader.
    if (!fraction && !exponentRead && digits <= 15) {
        long long whole = 0;
        for (qsizetype k = start; k < i; ++k) {
            if (isAsciiDigit(text[k]))
                whole = whole * 10 + text[k].digitValue();
        }
        return text[start] == QLatin1Char('-') ? -double(whole) : double(whole);
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    if (ok && std::isfinite(v))
        return v;
    // Out of range for a double: too small to tell from zero, or too large,
    // which keeps its sign and goes to the largest value.
    const bool negative = text[start] == QLatin1Char('-');
    if (!leadSeen || leadPlace + exponent <= 0)
        return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}

int readAsNumber(const QString& text)
{
    const double v = std::trunc(readDecimal(text));
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace zub
