#pragma once
// frmInput: types a character into the slot chosen by a double-click in frmChar.
#include "model/Block.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tess {

class Palettes;
class ClickLabel;

class RegistCharWindow : public QWidget {
    Q_OBJECT
public:
    explicit RegistCharWindow(Palettes &palettes, QWidget *parent = nullptr);

    void setSwatch(Colour colour);
    // OK: the target slot := Text1 exactly as typed; refused when CP932 cannot store it.
    void registerText();
    // Inserts text at the cursor of Text1 (the character map does).
    void insertText(const QString &text);

    QLabel *Label2 = nullptr; // swatch
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command4 = nullptr; // Help
    QPushButton *Command2 = nullptr; // Close
    ClickLabel *Image1 = nullptr;

private:
    void help();
    void pressDefault();
    Palettes &p_;
};

// The picture of Image1: a small character map that invites the double-click.
QPixmap DrawCharMapPicture(const QSize &size);

} // namespace tess
