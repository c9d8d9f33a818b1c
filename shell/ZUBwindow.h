#pragma once
// The main window: it holds the state of the run, one small struct per
// subsystem, and the controls; each subsystem keeps its behaviour in its
// own folder.
//
// How a subsystem joins the window:
// - its state is a plain struct declared in its folder, owned by the window
//   and reached through the reference below; this header includes no
//   subsystem header, so a file that uses a state includes its header;
// - its handlers are free functions in its folder taking the window;
// - it binds its own controls and menu items in one `wire...` function
//   (see shell/Wiring.cpp, where that function is called in one line),
//   with compile-checked connections: menu actions come from
//   MenuBar1::action(name), which ends start-up at once when an item of
//   that name is missing;
// - the menu-enabling hook is MenuBar1::enableMenuItems, emitted before
//   a menu shows and before a menu shortcut acts;
// - modal sheets go through platform().showSheet(), waits through
//   platform().waitBeat() / keepResponsive(), so tests script both.
// The window keeps a method only where one subsystem calls another by the
// name it is known by (the section "asked of other subsystems" below).
// Every method is defined in shell/: the window's own in ZUBwindow.cpp and
// ZUBwindow_Events.cpp, the others in ZUBwindow_<Area>.cpp, one line each
// forwarding to the free function of the same name in the area's folder.

#include "foundation/MediaTypes.h" // Picture

#include <QMainWindow>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPainter;
class QScrollBar;

namespace zub {

enum class CaptionTextMode : int; // foundation/Vocabulary.h

// The subsystems' states; each file that uses one includes its header.
struct ArchiveState;
struct CaptionState;
struct FavouritesState;
struct HistoryState;
struct LinkState;
struct PrefsState;
struct PrintState;
struct SearchState;
struct SoundState;

class CaptionView;
class MenuBar1;
class PictureCanvas;
class ProgressWheel;

class ZUBwindow : public QMainWindow {
    Q_OBJECT
public:
    ZUBwindow();
    ~ZUBwindow() override;

private:
    // The storage of the states below, made with the window (ZUBwindow.cpp);
    // declared first, so it exists before the references are bound to it.
    struct States;
    std::unique_ptr<States> states_;

public:
    // ---- state, by subsystem: the folder and header that declare it ----
    ArchiveState& archive;  // captions/ArchiveState.h
    CaptionState& shown;    // captions/CaptionState.h
    HistoryState& history;  // captions/HistoryState.h
    LinkState& links;       // navigation/LinkState.h
    SearchState& search;    // search/SearchState.h
    PrefsState& prefs;      // prefs/PrefsState.h
    FavouritesState& favs;  // prefs/FavouritesState.h
    SoundState& sound;      // sounds/SoundState.h
    PrintState& print;      // printing/PrintState.h

    // ---- controls, in tab order ----
    PictureCanvas* ZUBpanel = nullptr;
    QLabel* ZUBNo = nullptr;
    QLabel* CaptNo = nullptr;
    QLabel* CaptTotal = nullptr;
    PictureCanvas* copywrong = nullptr;
    QLineEdit* PanelNoEF = nullptr;
    QLineEdit* CaptNoEF = nullptr;
    PictureCanvas* URLButton = nullptr;
    PictureCanvas* CapLastBut = nullptr;
    PictureCanvas* CapNextBut = nullptr;
    PictureCanvas* CapPrevBut = nullptr;
    PictureCanvas* CapOneBut = nullptr;
    PictureCanvas* CapRandBut = nullptr;
    PictureCanvas* PanLastBut = nullptr;
    PictureCanvas* PanNextBut = nullptr;
    PictureCanvas* PanPrevBut = nullptr;
    PictureCanvas* PanOneBut = nullptr;
    PictureCanvas* PanRandBut = nullptr;
    PictureCanvas* SearchButton = nullptr;
    PictureCanvas* SearchMore = nullptr;
    PictureCanvas* favbutton = nullptr;
    CaptionView* captionView = nullptr; // captions/: the caption area, of these two
    PictureCanvas* CaptCanv = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    ProgressWheel* ProgressWheel1 = nullptr;

    // ---- window events (shell/) ----
    void Event_Open();
    void Event_Resized();
    bool Event_KeyDown(const QString& key);
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    // True from the moment the window starts closing.
    bool isClosing() const { return closing_; }

    // Paints the window's paper (white, then the backdrop) as it lies under
    // `control`, a control of the content area, over `area` given in the
    // control's coordinates: for a control that paints every pixel itself.
    void paintPaperUnder(QPainter& painter, const QWidget& control, const QRect& area) const;

    // The height of the window's content, 400 to 900.
    int windowHeight() const;
    void setWindowHeight(int height);

    // ---- asked of other subsystems ----
    // captions/: the archive
    Picture getPanelPict(int panel);
    QString getCaptFile(int panel);
    void GetCaptNumList();
    int numberOfCaptions(int panel);
    QString getCaptionText(int panel, int caption, CaptionTextMode mode);
    // At most maxChars of getCaptionText's first line, in time bounded by them.
    QString getCaptionTextHead(int panel, int caption, CaptionTextMode mode, int maxChars);
    Picture DoCaptionGfx(int panel, int caption, int width, bool numbered);
    // captions/: the display refresh and random picks
    void DoCurrentPanelCaption();
    void doCurrentCaption();
    void updatePanelCaptEFs();
    void RandomPanel();
    void randomCaption();
    // navigation/
    bool globalKeyDown(const QString& key);
    // search/: the walk from the search settings, with its hit or no-hit ending
    void goSearch();
    // printing/: "Save as PICT" of the caption shown (the context menus offer it too)
    void SaveGraphicsFile();
    // prefs/
    void PrefsLoad();
    void PrefsSave();
    // sounds/
    void SoundsIntro();
    void SoundsAbout();
    void soundsError();
    void SoundsQuit();
    void soundsCaption();

    // Gives a number field the focus with its three digits selected.
    static void focusAndSelect(QLineEdit* field);
    // Whether the mouse-down now being handled is a contextual click.
    bool IsContextualClick() const { return contextualClick; }
    bool contextualClick = false; // set by the canvas handlers while they run

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyWindowSettings();
    void createControls();
    void layoutForHeight(int height);

    QWidget* content_ = nullptr;
    bool closing_ = false;
    bool closed_ = false;
    friend class ContentArea;
};

// Single-instance accessors for the run.
namespace single {
// The main window, or nullptr before it is made and after it is gone.
ZUBwindow* ZUBwindow();
bool ZUBwindowIsOpen();
MenuBar1* MenuBar1();
void releaseMenuBar1();
} // namespace single

} // namespace zub
