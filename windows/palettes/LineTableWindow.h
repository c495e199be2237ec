#pragma once
// frmFrame: the fixed palette of ruled lines, line-like symbols and arrows.
#include "model/Block.h"

#include <QWidget>

#include <vector>

namespace tess {

class Palettes;
class ClickLabel;

struct LineEntry {
    int array;        // 1 for Label1, 2 for Label2
    int index;
    const char16_t *glyph;
    const char *cp932; // the glyph's CP932 bytes
    Colour colour;
    int left, top;    // twips
};

const std::vector<LineEntry> &LineEntries();

class LineTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit LineTableWindow(Palettes &palettes, QWidget *parent = nullptr);

    // The label of an entry, by array (1 or 2) and index; null when there is none.
    ClickLabel *entry(int array, int index) const;

private:
    void help();
    Palettes &p_;
    std::vector<ClickLabel *> labels_;
};

} // namespace tess
