#pragma once
// The history of shown captions and the per-panel random cycle.

#include <QList>
#include <QString>
#include <QStringList>

namespace zub {

struct MenuItem;

struct HistoryState {
    // Entries from index 1, newest first; element 0 is a placeholder.
    QList<int> PrevNumb = QList<int> { 0 };
    QStringList Prevcapt = QStringList { QString() };
    QList<MenuItem*> prevMenuItem = QList<MenuItem*> { nullptr };
    int PrefPrevMax = 15;
    // Element 0 is the panel the cycle belongs to; the rest its captions not yet dealt.
    QList<int> randomcycle = QList<int> { 0 };
};

} // namespace zub
