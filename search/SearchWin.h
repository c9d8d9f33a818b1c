#pragma once
// The search dialog "Searchy Searchy": the user types the terms and picks
// the parts, all or any term and the start. It never searches: confirming
// copies its choices into the search settings it was given and sets the go
// flag; its opener searches once it has closed.

#include "search/SearchRules.h"
#include "foundation/Vocabulary.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zub {

class SearchWin : public QDialog {
    Q_OBJECT
public:
    // `settings` is read to preset the controls and written only on Search
    // (and its go flag on cancel). `current` is the caption shown; the note
    // the context menu adds follows `replaceMusicNote`.
    SearchWin(SearchState& settings, Position current, bool replaceMusicNote, QWidget* parent = nullptr);

    static const QString& addNoteItemText();

    // ---- controls, in creation order ----
    QGroupBox* GroupBoxStart = nullptr;
    QRadioButton* StartBeginning = nullptr;
    QRadioButton* startCurrent = nullptr;
    QRadioButton* StartPanel = nullptr;
    QGroupBox* GroupBoxParts = nullptr;
    QCheckBox* CheckBoxCapt = nullptr;
    QCheckBox* CheckBoxAuth = nullptr;
    QCheckBox* CheckBoxURL = nullptr;
    QGroupBox* GroupBoxTerms = nullptr;
    QRadioButton* AllTerms = nullptr;
    QRadioButton* anyTerms = nullptr;
    QLineEdit* searchField = nullptr;
    QPushButton* goSearch = nullptr;
    QPushButton* cancelSearch = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;

    // ---- handlers ----
    // Presets the controls from the settings and the caption shown.
    void Event_Open();
    // Validates the choices, stores them and closes; a missing part or an
    // empty terms field is refused with a beep and an alert.
    void goSearch_Action();
    // Closes without storing anything but a cleared go flag.
    void cancelSearch_Action();
    // Fills the terms field's context menu: the one item that adds a note.
    bool searchField_ConstructContextualMenu(QMenu* base, int x, int y);
    // Adds a note to the end of the terms when that item was chosen.
    bool searchField_ContextualMenuAction(QAction* hitItem);

    // Escape: the cancel button's action.
    void reject() override;

private:
    void Layout();
    void CreateControls();
    void showFieldMenu(const QPoint& at);

    SearchState& settings_;
    Position current_;
    bool replaceMusicNote_;
};

} // namespace zub
