#pragma once
// Catches the URLs the desktop's URL hand-off gives its handlers, exactly as
// handed over: set it with QDesktopServices::setUrlHandler(scheme, &catcher, "open").

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace zub::test {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void open(const QUrl& url) { urls.append(url.toString(QUrl::FullyEncoded)); }
};

} // namespace zub::test
