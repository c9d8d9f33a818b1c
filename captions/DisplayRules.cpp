#include "captions/DisplayRules.h"

#include "captions/LinkForms.h"

#include <algorithm>

#include <cmath>

namespace zub {

namespace {

// Ceil(r * n) as an int, kept within [low, high] before the conversion so
// that a source outside [0, 1) (or NaN) cannot overflow it.
int ceilTimes(double r, int n, int low, int high)
{
    const double v = std::ceil(r * n);
    if (!(v >= low))
        return low;
    if (v > high)
        return high;
    return static_cast<int>(v);
}

} // namespace

QString captionLabel(int panel, int caption, const QString& plainText, int maxLength)
{
    QString label = threeDigits(panel) + QLatin1Char('/') + threeDigits(caption) + QLatin1Char(' ');
    if (plainText.size() < maxLength)
        return label + plainText;
    const QString head = plainText.left(maxLength);
    const qsizetype blank = head.lastIndexOf(QLatin1Char(' '));
    // The last word goes even when it ends exactly at the cut.
    label += blank >= 0 ? head.left(blank) : head;
    return label + QStringLiteral("...");
}

QString firstLine(const QString& text)
{
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return end < 0 ? text : text.left(end);
}

bool historyInsert(QList<int>& PrevNumb, QStringList& Prevcapt, int key, const QString& label,
                   int prefPrevMax)
{
    // Both lists keep an empty element 0.
    if (PrevNumb.isEmpty())
        PrevNumb.append(0);
    while (Prevcapt.size() < PrevNumb.size())
        Prevcapt.append(QString());
    if (PrevNumb.indexOf(key, 1) >= 1)
        return false;
    PrevNumb.insert(1, key);
    Prevcapt.insert(1, label);
    const int limit = prefPrevMax < 0 ? 0 : prefPrevMax;
    while (PrevNumb.size() - 1 > limit) {
        PrevNumb.removeAt(limit + 1);
        if (Prevcapt.size() > limit + 1)
            Prevcapt.removeAt(limit + 1);
    }
    return true;
}

QList<int> dealRandomCycle(int panel, const CaptionCountFn& count, const ShuffleFn& shuffle)
{
    // Whatever the count source says, a cycle holds at most the largest count.
    const int n = std::clamp(count(panel), 0, kMaxCaptionCount);
    QList<int> cycle;
    cycle.reserve(n + 1);
    for (int c = 1; c <= n; ++c)
        cycle.append(c);
    shuffle(cycle);
    cycle.insert(0, panel);
    return cycle;
}

void randomCycleUpkeep(QList<int>& randomcycle, int panel, int caption, const CaptionCountFn& count,
                       const ShuffleFn& shuffle)
{
    if (randomcycle.size() < 2 || randomcycle.at(0) != panel)
        randomcycle = dealRandomCycle(panel, count, shuffle);
    const qsizetype at = randomcycle.indexOf(caption, 1);
    if (at >= 1) {
        randomcycle.removeAt(at);
        if (randomcycle.size() < 2)
            randomcycle = dealRandomCycle(panel, count, shuffle);
    }
}

bool panelPictureNeeded(const QList<int>& randomcycle, int panel)
{
    return randomcycle.isEmpty() || randomcycle.at(0) != panel;
}

int RandPanNum(double r)
{
    int n = ceilTimes(r, kPanelCount, 1, kPanelCount);
    // The n-th existing panel: each missing panel at or below it pushes it on.
    for (int missing : kMissingPanels)
        if (n >= missing)
            ++n;
    return std::min(n, kLastPanel);
}

int randCapNum(double r, int captionCount)
{
    if (captionCount < 1)
        return captionCount < 0 ? 0 : captionCount;
    return ceilTimes(r, captionCount, 1, captionCount);
}

Position randomCaptionTarget(Position current, const QList<int>& randomcycle,
                             const CaptionCountFn& count, const RandomFn& random)
{
    current = startPosition(current);
    if (randomcycle.size() >= 2 && randomcycle.at(0) == current.panel)
        return {current.panel, randomcycle.at(1)};

    const int n = count(current.panel);
    // No other caption to draw: show the one there is (or caption 1 of an
    // empty panel, as the start rule would).
    if (n < 2)
        return {current.panel, 1};
    for (int draw = 0; draw < kRandomCaptionMaxDraws; ++draw) {
        const int c = randCapNum(random(), n);
        if (c != current.caption)
            return {current.panel, c};
    }
    // The source keeps repeating the caption on show: take the next one.
    return {current.panel, current.caption >= 1 && current.caption < n ? current.caption + 1 : 1};
}

NavButtons panelButtons(int panel)
{
    switch (panel) {
    case 1: return {false, false, true, true};
    case 2: return {false, true, true, true};
    case kLastPanel - 1: return {true, true, true, false};
    case kLastPanel: return {true, true, false, false};
    default: return {true, true, true, true};
    }
}

NavButtons captionButtons(int panel, int caption, int captionCount)
{
    if (caption == 1)
        return {false, panel != 1, true, true};
    if (caption == 2)
        return {false, true, true, true};
    if (static_cast<long long>(caption) == static_cast<long long>(captionCount) - 1)
        return {true, true, true, false};
    if (caption == captionCount)
        return {true, true, panel != kLastPanel, false};
    return {true, true, true, true};
}

QString captionTotalText(int captionCount)
{
    return QStringLiteral("of ") + QString::number(captionCount);
}

bool isFavourite(const QList<int>& FavNumb, int key)
{
    return FavNumb.contains(key);
}

LinkButtonState linkButtonState(const QString& CaptionURL)
{
    if (CaptionURL.isEmpty())
        return {};
    // A link with no form that may leave the program is not offered.
    if (CaptionURL.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)) {
        if (!webHandOff(CaptionURL))
            return {};
        return {LinkPicture::WebLink, CaptionURL, true, true};
    }
    if (CaptionURL.indexOf(QLatin1Char('@')) >= 1) {
        if (!mailHandOff(CaptionURL))
            return {};
        return {LinkPicture::Email, CaptionURL, true, true};
    }
    return {};
}

} // namespace zub
