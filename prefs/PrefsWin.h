#pragma once
// The preferences sheet: caption font and size, link display, sounds, and
// what is remembered across runs. Font, size and link display are previewed
// at once (the opener redraws behind the sheet); OK keeps every choice,
// cancel takes back the three previewed values. It writes no file.

#include "prefs/PrefsState.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zub {

class PictureCanvas;

class PrefsWin : public QDialog {
    Q_OBJECT
public:
    // `settings` belongs to the opener: read when the sheet opens, written
    // by every live change, by OK and by cancel (only the font, size and the
    // four flags the sheet shows). `redraw` runs after every live change so
    // the opener can show the caption in the new values.
    PrefsWin(PrefsState& settings, std::function<void()> redraw, QWidget* parent = nullptr);

    // The size rows, in order; row 3 ("16") stands in for any other size.
    static const QStringList& sizeRows();

    // ---- controls, in the order they are made ----
    QCheckBox* ButNotes = nullptr; // never shown
    QCheckBox* ButRemCaption = nullptr;
    QCheckBox* ButWinSize = nullptr;
    QCheckBox* ButSounds = nullptr;
    QLabel* txtFont = nullptr;
    QLabel* txtSize = nullptr;
    QPushButton* PBok = nullptr;
    QPushButton* PBcancel = nullptr;
    QCheckBox* butURL = nullptr;
    PictureCanvas* Canvas2 = nullptr; // never shown
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* FontMenu = nullptr;
    QComboBox* sizemenu = nullptr;

    // ---- what cancel restores, kept at opening ----
    QString SavedFont;
    int savedSize = 0;
    bool savedURL = false;

    void PBok_Action();
    void PBcancel_Action();
    void butURL_Action();
    void FontMenu_Change();
    void sizemenu_Change();

protected:
    // Escape and a close request leave the sheet open: only its two
    // buttons close it.
    void reject() override;

private:
    void createControls();
    void Event_Open();
    void livePreview();
    int selectedSize() const;

    PrefsState& settings_;
    std::function<void()> redraw_;
};

} // namespace zub
