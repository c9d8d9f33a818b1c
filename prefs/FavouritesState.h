#pragma once
// Favourite captions: three parallel lists with a placeholder at index 0.

#include <QList>
#include <QString>
#include <QStringList>

namespace zub {

struct MenuItem;

struct FavouritesState {
    QStringList FavCapt = QStringList { QString() };
    QList<double> favDate = QList<double> { 0.0 };
    int PrefsFavCaptLength = 60;
    QList<int> FavNumb = QList<int> { 0 };
    QList<MenuItem*> FavmenuItem = QList<MenuItem*> { nullptr };
};

} // namespace zub
