#pragma once
// The print options sheet: which captions of the shown panel to print and
// with what. It prints nothing itself: Print copies the choices into the
// remembered print state and sets printGo; its opener prints.

#include "printing/PrintState.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zub {

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // `panel` and `caption` are those shown; `captionCount` the panel's captions.
    PrintDialog(PrintState& state, int panel, int caption, int captionCount, QWidget* parent = nullptr);

    // ---- controls, in creation order ----
    QLabel* StaticText1 = nullptr;
    QLineEdit* rangestart = nullptr;
    QLineEdit* rangeend = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radOne = nullptr;
    QRadioButton* radRange = nullptr;
    QCheckBox* chkPanel = nullptr;
    QCheckBox* chkPNum = nullptr;
    QCheckBox* chkCNum = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // ---- handlers ----
    void Event_Open();
    void rangestart_LostFocus();
    void rangeend_LostFocus();
    void radAll_Action();
    void PrintButton_Action();
    void cancelButton_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void correctRange(QLineEdit* field);

    PrintState& state_;
    int panel_;
    int caption_;
    int captionCount_;
};

} // namespace zub
