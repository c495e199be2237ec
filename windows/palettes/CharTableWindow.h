#pragma once
// frmChar: the Erase entry and the eighteen slots of the current character table.
#include "model/Block.h"
#include "storage/CharTableFile.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QFrame;

namespace tess {

class Palettes;
class ClickLabel;

constexpr int kSlotCount = 19; // slot 0 is the Erase entry

struct SlotLayout {
    int slot;
    int top; // twips
    Colour colour;
};

// The slots from the top of the window.
extern const std::array<SlotLayout, kSlotCount> kSlotRows;
Colour SlotColour(int slot);

class CharTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit CharTableWindow(Palettes &palettes, QWidget *parent = nullptr);

    QString slotChar(int slot) const;
    void setSlotChar(int slot, const QString &text);
    // Slots 1 to 18, as a table file holds them.
    CharTable table() const;
    void setTable(const CharTable &table);

    // The slot that the Regist Character window writes into (Label3).
    int registrationTarget() const;

    void select(int slot);
    void beginRegistration(int slot, bool focusInput);

    std::array<ClickLabel *, kSlotCount> Label1{}; // swatches
    std::array<ClickLabel *, kSlotCount> Label2{}; // character boxes
    QLabel *Label3 = nullptr;
    ClickLabel *lblErase = nullptr;
    QFrame *Line1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void help();
    // What a screen reader says for a slot's swatch and box: "文字表 3: ■".
    void nameSlot(int slot);
    Palettes &p_;
};

} // namespace tess
