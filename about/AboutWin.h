#pragma once
// The About window: the front picture, the product's name and version,
// the credits and the disclaimer with their three links, and the version
// notes. It closes on the first click on a link (which also opens the
// link's address), in the notes or on its background.

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace zub {

namespace about {
struct Link;
}

class PictureCanvas;

class AboutWin : public QDialog {
    Q_OBJECT
public:
    explicit AboutWin(QWidget* parent = nullptr);

    // ---- controls, in the order they are made ----
    PictureCanvas* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* linkQ7 = nullptr; // inside StaticText2
    QLabel* StaticText3 = nullptr;
    QLabel* LinkVb = nullptr; // inside StaticText3
    QLabel* StaticText4 = nullptr;
    QLabel* LinkHk = nullptr; // inside StaticText4
    QPlainTextEdit* EditField1 = nullptr;

    // ---- handlers ----
    bool linkQ7_MouseDown(int x, int y);
    bool LinkVb_MouseDown(int x, int y);
    bool LinkHk_MouseDown(int x, int y);
    // Keeps the click: no caret, no selection; the release closes.
    bool EditField1_MouseDown(int x, int y);
    void EditField1_MouseUp(int x, int y);
    bool Event_MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    bool followLink(const about::Link& link);
};

} // namespace zub
