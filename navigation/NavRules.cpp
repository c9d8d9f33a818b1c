#include "navigation/NavRules.h"

#include <cmath>
#include <limits>

namespace zub {

Step keyStep(int characterCode)
{
    switch (characterCode) {
    case 31: return Step::NextCaption;
    case 30: return Step::PrevCaption;
    case 11: return Step::FirstCaption;
    case 12: return Step::LastCaption;
    case 29: return Step::NextPanel;
    case 28: return Step::PrevPanel;
    case 1: return Step::PanelOne;
    case 4: return Step::PanelLastKey;
    case 32: return Step::RandomPanel;
    case 92: return Step::RandomCaption;
    default: return Step::None;
    }
}

Step keyStep(const QString& keyText)
{
    if (keyText.isEmpty())
        return Step::None;
    return keyStep(static_cast<int>(keyText.at(0).unicode()));
}

bool isPositionStep(Step s)
{
    return s != Step::None && s != Step::RandomPanel && s != Step::RandomCaption;
}

bool panelExists(int panel)
{
    return panel >= 1 && panel <= 500 && panel != 52 && panel != 420 && panel != 421;
}

int skipUp(int panel)
{
    if (panel == 52)
        return 53;
    if (panel == 420 || panel == 421)
        return 422;
    return panel;
}

int skipDown(int panel)
{
    if (panel == 52)
        return 51;
    if (panel == 420 || panel == 421)
        return 419;
    return panel;
}

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A caption number above the new panel's count comes down to that count.
int keepCaptionWithin(int caption, int panel, const CaptionCountFn& count)
{
    const int n = count(panel);
    return caption > n ? n : caption;
}

} // namespace

Position step(Step s, Position p, const CaptionCountFn& count)
{
    const bool nothingShown = p.panel == 0;
    switch (s) {
    case Step::NextCaption:
        if (nothingShown)
            return {1, 1};
        if (p.caption + 1 <= count(p.panel))
            return {p.panel, p.caption + 1};
        if (p.panel + 1 > 500)
            return {500, count(500)};
        return {skipUp(p.panel + 1), 1};

    case Step::PrevCaption:
        if (nothingShown)
            return {1, 1};
        if (p.caption - 1 >= 1)
            return {p.panel, p.caption - 1};
        if (p.panel - 1 < 1)
            return {1, 1};
        {
            const int panel = skipDown(p.panel - 1);
            return {panel, count(panel)};
        }

    case Step::FirstCaption:
        return {nothingShown ? 1 : p.panel, 1};

    case Step::LastCaption: {
        const int panel = nothingShown ? 1 : p.panel;
        return {panel, count(panel)};
    }

    case Step::NextPanel: {
        if (nothingShown)
            return {1, 1};
        int panel = skipUp(p.panel + 1);
        if (panel > 500)
            panel = 500;
        return {panel, keepCaptionWithin(p.caption, panel, count)};
    }

    case Step::PrevPanel: {
        if (nothingShown)
            return {1, 1};
        int panel = skipDown(p.panel - 1);
        if (panel < 1)
            panel = 1;
        return {panel, keepCaptionWithin(p.caption, panel, count)};
    }

    case Step::PanelOne: {
        const int caption = p.caption == 0 ? 1 : p.caption;
        return {1, keepCaptionWithin(caption, 1, count)};
    }

    case Step::PanelLastKey: {
        const int caption = p.caption == 0 ? 1 : p.caption;
        return {500, keepCaptionWithin(caption, 500, count)};
    }

    case Step::PanelLastButton: {
        const int caption = nothingShown ? 1 : p.caption;
        return {500, keepCaptionWithin(caption, 500, count)};
    }

    case Step::None:
    case Step::RandomPanel:
    case Step::RandomCaption:
        break;
    }
    return p;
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
    const double v = std::trunc(readDecimal(text));
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

bool panelNumberRefused(int n)
{
    return !panelExists(n);
}

bool captionNumberRefused(int n, int captionCount)
{
    return n < 1 || n > captionCount;
}

} // namespace zub
