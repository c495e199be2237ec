#pragma once
// The text transmission window frmTxtInput: the text to write, horizontal or vertical,
// and the Transmission button that puts it on the canvas.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tess {

class Session;
class TextTransmission;

class TextInputWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmTxtInput";

    TextInputWindow(Session &session, TextTransmission &transmission, QWidget *parent = nullptr);

    // The text with CR LF line ends, as the program stores and counts it.
    QString text() const;

    // Says why text cannot be written, horizontally or vertically, and gives true when it
    // cannot: a character Shift_JIS lacks, a control character, a half-width one in vertical
    // writing. Transmission and the drop both ask, since the text may change in between;
    // the text is kept for the user to mend.
    bool refuses(const QString &text, bool vertical);

    // The box's input-method mode (1 switches the input method on); Qt offers no switch for
    // it, so the number is kept for Hor. to give back.
    int inputMode() const { return inputMode_; }
    int savedInputMode() const { return SavedInputMode; }

    QPlainTextEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr; // Transmission
    QLabel *Label2 = nullptr;        // block count
    QLabel *Label1 = nullptr;
    QRadioButton *Option1 = nullptr; // Hor.
    QRadioButton *Option2 = nullptr; // Ver.
    QCheckBox *Check1 = nullptr;     // Top
    QPushButton *Command3 = nullptr; // Clear
    QPushButton *Command4 = nullptr; // ?
    QPushButton *Command1 = nullptr; // Close

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void textChanged();
    void startTransmission();
    void chooseHorizontal();
    void chooseVertical();

    Session &s_;
    TextTransmission &t_;
    qint16 SavedInputMode = 0;
    int inputMode_ = 0;
};

// Shows the window (loading it when it is not open); topMost also puts it above all others.
void OpenTextInput(Session &session, TextTransmission &transmission, bool topMost);

} // namespace tess
