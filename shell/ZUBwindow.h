#pragma once
// The main window. Its properties are the application's state record; its
// methods are grouped by subsystem in the folders named beside them.

#include "shell/Media.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace zub {

class MenuBar1;
struct MenuItem;
class PictureCanvas;
class ProgressWheel;

class ZUBwindow : public QMainWindow {
    Q_OBJECT
public:
    ZUBwindow();
    ~ZUBwindow() override;

    // ---- state record, in declaration order ----
    int CurrentPanelNum = 0;
    QString CurrentCaptFile;
    int CurrentCaptNum = 0;
    QList<int> NumberOfCaptionsArray = QList<int>(501, 0);
    QStringList CaptionFile = QStringList(501, QString());
    QString captionAuthor;
    QString CurrentFont = QStringLiteral("Helvetica");
    int CurrentSize = 18;
    bool debugOn = false;
    bool PrefReplaceMusicNote = false;
    QString NumList;
    QString CaptionURL;
    bool WebLinkNag = false;
    bool EmailNag = false;
    QString searchTerms;
    bool SearchAnd = true;
    bool SearchCapts = true;
    bool searchAuths = false;
    bool searchURLs = false;
    bool searchGo = false;
    int searchStart = 0;
    QStringList FavCapt = QStringList { QString() };
    bool prefSounds = true;
    bool prefRemcaption = false;
    bool prefRemWinSize = false;
    QList<double> favDate = QList<double> { 0.0 };
    int PrefsFavCaptLength = 60;
    QList<int> FavNumb = QList<int> { 0 };
    QList<MenuItem*> FavmenuItem = QList<MenuItem*> { nullptr };
    QList<int> PrevNumb = QList<int> { 0 };
    QStringList Prevcapt = QStringList { QString() };
    QList<MenuItem*> prevMenuItem = QList<MenuItem*> { nullptr };
    int PrefPrevMax = 15;
    int RAMusage = 0;
    QList<int> prevcaptFilesLoaded;
    bool prefShowURL = false;
    QString currentCaption;
    QString CurrentCaptSubmitter;
    QString currentCaptPlain;
    double SoundsLastTime = 0;
    QString SoundsLastSnd;
    Picture captpict;
    QList<int> wordPosX;
    QList<int> WordPosY;
    QStringList wordPosW;
    QList<int> randomcycle = QList<int> { 0 };
    SoundRef currentSound;
    QString printSU;
    int printPan = 0;
    int PrintStart = 0;
    int printEnd = 0;
    std::uint8_t printPrefs = 7;
    bool printGo = false;
    int PrintRangeOption = -1;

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
    PictureCanvas* CaptCanv = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    ProgressWheel* ProgressWheel1 = nullptr;

    // ---- window events (shell/) ----
    void Event_Open();
    void Event_Resized();
    bool Event_KeyDown(const QString& key);
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();

    // The height of the window's content, 400 to 900.
    int windowHeight() const;
    void setWindowHeight(int height);

    // ---- archive (captions/) ----
    Picture getPanelPict(int panel);
    QString getCaptFile(int panel);
    void GetCaptNumList();
    int numberOfCaptions(int panel);
    QString getCaptionText(int panel, int caption, int mode);
    QString punctTrim(const QString& word, int mode);
    Picture DoCaptionGfx(int panel, int caption, int width, bool numbered);

    // ---- display refresh, random picks (captions/) ----
    void DoCurrentPanelCaption();
    void doCurrentCaption();
    void doCurrentCaptGfx();
    void randomcycleload();
    int RandPanNum();
    int randCapNum(int panel);
    void RandomPanel();
    void randomCaption();
    void updatePanelCaptEFs();

    // ---- keys, buttons, number fields, caption area (navigation/) ----
    bool globalKeyDown(const QString& key);
    bool CapNextBut_MouseDown(int x, int y);
    bool CapPrevBut_MouseDown(int x, int y);
    bool CapOneBut_MouseDown(int x, int y);
    bool CapLastBut_MouseDown(int x, int y);
    bool PanNextBut_MouseDown(int x, int y);
    bool PanPrevBut_MouseDown(int x, int y);
    bool PanOneBut_MouseDown(int x, int y);
    bool PanLastBut_MouseDown(int x, int y);
    bool PanRandBut_MouseDown(int x, int y);
    bool CapRandBut_MouseDown(int x, int y);
    bool ZUBpanel_MouseDown(int x, int y);
    bool CaptCanv_MouseDown(int x, int y);
    bool PanelNoEF_KeyDown(const QString& key);
    bool CaptNoEF_KeyDown(const QString& key);
    void CaptCanv_Paint(QPainter& g);
    bool CaptCanv_MouseWheel(int x, int y, int deltaX, int deltaY);
    void ScrollBar1_ValueChanged();
    bool _PrevEntry_Action(int index);
    bool _FileQuit_Action();

    // ---- preferences (prefs/) ----
    void PrefsLoad();
    void PrefsSave();
    // "<identifier> Prefs" in the preferences folder.
    static QString prefsFileName();

    // ---- clips (sounds/) ----
    void SoundsIntro();
    void SoundsAbout();
    void soundsError();
    void SoundsQuit();
    void soundsCaption();

    // Gives a number field the focus with its three digits selected.
    static void focusAndSelect(QLineEdit* field);

    // Whether the mouse-down now being handled is a contextual click.
    bool IsContextualClick() const { return contextualClick_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWindowSettings();
    void createControls();
    void bindMenuHandlers();
    void layoutForHeight(int height);
    void dispatchMenuItem(MenuItem* item);
    void focusCaptionField();
    [[noreturn]] void fatalArchiveAlert(const QString& message);
    void showCaptionPicture();

    QWidget* content_ = nullptr;
    bool contextualClick_ = false;
    bool closed_ = false;
    friend class ContentArea;
};

// Single-instance accessors for the run.
namespace single {
ZUBwindow* ZUBwindow();
bool ZUBwindowIsOpen();
MenuBar1* MenuBar1();
void releaseMenuBar1();
} // namespace single

} // namespace zub
