#pragma once
// frmCharMap: every CP932 character by JIS row; a click copies one and, when the Regist
// Character window is open, types it there.
#include "windows/palettes/CharMapData.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tess {

class Palettes;

class CharMapWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 16;

    explicit CharMapWindow(Palettes &palettes, QWidget *parent = nullptr);

    const std::vector<CharMapRow> &rows() const { return rows_; }
    void showRow(int row);
    // Finds the search box's text; false (and says so) when it is no CP932 character.
    bool search();
    // Copies the character to the clipboard and into frmInput's Text1 when it is open.
    void pick(const QString &glyph);

    QListWidget *lstRows = nullptr;
    QTableWidget *tblChars = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QLabel *lblInfo = nullptr;

private:
    const CharMapEntry *entryAt(int tableRow, int column) const;
    QPoint cellOf(quint16 code) const; // column, line of the shown row
    Palettes &p_;
    const std::vector<CharMapRow> &rows_ = CharMap(); // shared by every opening
    int shownRow_ = -1;
};

} // namespace tess
