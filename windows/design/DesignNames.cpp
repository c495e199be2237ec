// What a screen reader calls the design window's controls without visible text, in the
// language mode: set with the captions and again when the mode changes.
#include "windows/design/DesignWindowPrivate.h"

#include "windows/common/ColourNames.h"

namespace tess {

// Reads the language from the session's modes, so switchLanguage stores the new value there before
// it calls this. Ends with nameBoxes, because the names of the two boxes hold words in the same
// language.
void DesignWindow::Private::nameForScreenReader()
{
    const bool ja = s.modes.japanese();
    tools.txtX->setAccessibleName(ja ? QStringLiteral("X: 文字数") : QStringLiteral("X: blocks across"));
    tools.txtY->setAccessibleName(ja ? QStringLiteral("Y: 行数") : QStringLiteral("Y: rows"));
    tools.lblInd->setAccessibleName(ja ? QStringLiteral("横連続Drawの表示") : QStringLiteral("Horizontal Draw indicator"));
    tools.lblInd->setAccessibleDescription(ja ? QStringLiteral("ブロックに矛盾がないときは水色、問題があるときは赤")
                                              : QStringLiteral("Light blue while the blocks agree, red at a problem"));
    // Their names are the numbers they show.
    tools.Label7->setAccessibleDescription(ja ? QStringLiteral("ポインターの下の桁") : QStringLiteral("Column under the pointer"));
    tools.Label8->setAccessibleDescription(ja ? QStringLiteral("ポインターの下の行") : QStringLiteral("Row under the pointer"));
    canvas.HScroll1->setAccessibleName(ja ? QStringLiteral("キャンバスの横スクロール") : QStringLiteral("Canvas, across"));
    canvas.VScroll1->setAccessibleName(ja ? QStringLiteral("キャンバスの縦スクロール") : QStringLiteral("Canvas, down"));
    canvas.Picture1->setJapanese(ja);
    nameBoxes();
}

// Builds both names from what the boxes show at this moment, so it has to run again whenever the
// colour or the character in them changes.
void DesignWindow::Private::nameBoxes()
{
    const bool ja = s.modes.japanese();
    const QString glyph = tools.Label2->text();
    // The empty text is tested first, because trimming it gives an empty text too and it would be
    // read as a space. A full-width space counts as white space for trimmed, so it is read as a
    // space as well.
    const QString shown = glyph.isEmpty()            ? (ja ? QStringLiteral("なし") : QStringLiteral("none"))
                          : glyph.trimmed().isEmpty() ? (ja ? QStringLiteral("空白") : QStringLiteral("space"))
                                                      : glyph;
    tools.Label1->setAccessibleName((ja ? QStringLiteral("色: ") : QStringLiteral("Colour: ")) +
                                    ColourName(tools.shownColour, ja));
    tools.Label2->setAccessibleName((ja ? QStringLiteral("文字: ") : QStringLiteral("Character: ")) + shown);
}

} // namespace tess
