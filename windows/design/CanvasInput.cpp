// The canvas under the pointer: press, move and release by button, keys and mode.
#include "windows/design/DesignWindowPrivate.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace tess {

using namespace designwindow;

// Records where and with what the gesture began; move and release measure from PressCol, PressRow,
// PressX and PressY, which are in model pixels and blocks at every zoom. The order matters: the
// snapshot is taken before the preview paints anything, and selection mode returns before any
// drawing is considered.
void DesignWindow::Private::press(QMouseEvent *e)
{
    const double x = e->position().x(), y = e->position().y();
    const Qt::MouseButton b = e->button();
    hideMarkers();
    if (b != Qt::RightButton)
        snapshot();
    mode.ButtonHeld = true;
    mode.PressCol = PixelToCol(x);
    mode.PressRow = PixelToRow(y);
    mode.PressX = x;
    mode.PressY = y;

    if (b == Qt::RightButton) {
        if (!ShiftAlone(e)) {
            showPopup(e->globalPosition().toPoint());
            return;
        }
        // Cleared first, so that release puts the boxes back only if this press saved them. With
        // no current glyph nothing is saved and the boxes stay as they are.
        canvas.peekSaved = false;
        if (!s.ws.CurrentGlyph.isEmpty()) {
            mode.PeekSavedGlyph = tools.Label2->text();
            mode.PeekSavedColour = tools.shownColour;
            canvas.peekSaved = true;
            const Design &d = design();
            // Only blocks of the grid have a glyph; the margin beside it shows none.
            const QString glyph = d.contains(mode.PressCol, mode.PressRow) ? d.at(mode.PressCol, mode.PressRow).glyph
                                                                           : QString();
            const QPoint px{int(x), int(y)};
            // The event position is already in model pixels, so it indexes the image directly at
            // any zoom. A point beyond the image has no pixel to read and counts as white.
            const Colour colour =
                canvas.Picture1->image().rect().contains(px) ? ColourOf(canvas.Picture1->image().pixelColor(px)) : kWhite;
            showBoxes(glyph, colour);
        }
        tools.Timer1->start();
    }

    if (mode.SelectingArea) {
        // A selection action starts a new empty rectangle at the pointer; with other actions the
        // left button takes hold of the rectangle already there.
        if (b == Qt::LeftButton && IsSelectionAction(mode.AreaAction)) {
            canvas.Area->setColour(mode.AreaAction == area::Copy ? kMagenta : mode.AreaAction == area::Erase ? kRed : kBlue);
            canvas.Area->setArea(QRectF(x, y, 0, 0));
            canvas.Area->show();
            canvas.Area->raise();
            mode.AreaStartCol = PixelToCol(x);
            mode.AreaStartRow = PixelToRow(y);
        } else if (b == Qt::LeftButton) {
            // Keeping the offset stops the rectangle from jumping to the pointer. With its left
            // edge at 40 and a press at x = 57 the offset is 17, so a move to x = 80 puts the edge
            // at 63.
            mode.GrabOffsetX = x - canvas.Area->area().left();
            mode.GrabOffsetY = y - canvas.Area->area().top();
        } else if (b == Qt::RightButton) {
            releaseSelection();
        }
        return;
    }
    // With Shift or Ctrl only the pointer changes here; the stroke needs its end and is worked out
    // in release.
    if ((b == Qt::LeftButton || b == Qt::MiddleButton) && ShiftAlone(e)) {
        canvas.Picture1->setCursor(Qt::SizeHorCursor);
    } else if ((b == Qt::LeftButton || b == Qt::MiddleButton) && CtrlAlone(e)) {
        canvas.Picture1->setCursor(Qt::SizeVerCursor);
    } else if (b == Qt::LeftButton) {
        paint(ClickPreview(design(), s.ws.CurrentGlyph, s.ws.CurrentColour, mode.PressCol, mode.PressRow).paints);
        // Painted blocks cover their grid lines, so the grid has to follow every paint.
        drawGrid();
    } else if (b == Qt::RightButton) {
        defaultPointer();
        canvas.Area->hide();
        canvas.Line1->hide();
    }
}

void DesignWindow::Private::move(QMouseEvent *e)
{
    const double x = e->position().x(), y = e->position().y();
    const int col = PixelToCol(x), row = PixelToRow(y);
    // Columns and rows count from 0 but are shown from 1: col 2 reads 3, in red because 2 is even.
    tools.Label7->setText(QString::number(col + 1));
    tools.Label8->setText(QString::number(row + 1));
    SetFore(tools.Label7, col % 2 == 0 ? kRed : kBlue);
    SetFore(tools.Label8, row % 2 == 0 ? kRed : kBlue);
    if (canvas.cross) {
        const QPoint p{int(x), int(y)};
        // The widget's size in model pixels, so that the cross lines span it at every zoom.
        const QSizeF size = canvas.Picture1->modelSize();
        canvas.CrossX->setLine(QPoint(0, p.y()), QPoint(int(size.width()), p.y()));
        canvas.CrossY->setLine(QPoint(p.x(), 0), QPoint(p.x(), int(size.height())));
    }
    const int n = qAbs(col - mode.PressCol);
    if (mode.SelectingArea && mode.ButtonHeld) {
        QRectF r = canvas.Area->area();
        if (IsSelectionAction(mode.AreaAction)) {
            // The rectangle grows only to the lower right.
            if (x - mode.PressX >= 0)
                r.setWidth(x - mode.PressX);
            // Each axis is judged alone: with the pointer above the press point the height keeps
            // its last value while the width still follows.
            if (y - mode.PressY >= 0)
                r.setHeight(y - mode.PressY);
        } else {
            r.moveTo(x - mode.GrabOffsetX, y - mode.GrabOffsetY);
        }
        canvas.Area->setArea(r);
    }
    if (!mode.SelectingArea && mode.ButtonHeld) {
        const QPoint press(int(mode.PressX), int(mode.PressY));
        // The keys are read anew at each move, so the guide line can change direction, or stop
        // following, in the middle of a drag.
        if (ShiftAlone(e)) {
            canvas.Line1->setLine(press, QPoint(int(x), press.y()));
            canvas.Line1->show();
            // A drag over n columns covers n + 1 blocks, so an odd n means an even count: from
            // column 4 to 5, n is 1 and two blocks are covered.
            SetBack(tools.lblInd, n % 2 == 1 ? kIndicatorEven : kIndicatorOdd);
        } else if (CtrlAlone(e)) {
            canvas.Line1->setLine(press, QPoint(press.x(), int(y)));
            canvas.Line1->show();
        } else {
            // The label is placed in screen pixels, so the model position is converted back.
            canvas.lblText->move(canvas.Picture1->toView(QPointF(x, y)));
        }
    }
}

// Finishes the gesture in a fixed order: the stroke or the peek, then the view, then the selection
// or paste.
void DesignWindow::Private::release(QMouseEvent *e)
{
    const double x = e->position().x(), y = e->position().y();
    const int col = PixelToCol(x), row = PixelToRow(y);
    const Qt::MouseButton b = e->button();
    SetBack(tools.lblInd, kIndicatorRest);

    if (!mode.SelectingArea) {
        if (b == Qt::LeftButton) {
            const QString &glyph = s.ws.CurrentGlyph;
            const Colour colour = s.ws.CurrentColour;
            StrokeResult r;
            QString title;
            // The keys held now decide, not those at the press: letting go of Shift before the
            // button makes this a plain click at the release block.
            if (ShiftAlone(e)) {
                title = QStringLiteral("横連続Draw");
                r = HorizontalStroke(design(), glyph, colour, mode.PressCol, mode.PressRow, col);
            } else if (CtrlAlone(e)) {
                title = QStringLiteral("縦連続Draw");
                r = VerticalStroke(design(), glyph, colour, mode.PressCol, mode.PressRow, col, row);
            } else {
                r = ClickDraw(design(), glyph, colour, col, row);
                // The preview went to the press block; when the pointer moved, put that
                // block back as the Design holds it, so canvas and blocks agree.
                if ((col != mode.PressCol || row != mode.PressRow) && !glyph.isEmpty()) {
                    const Design &d = design();
                    // Two columns, because a full-width pair takes two blocks; contains() guards
                    // the second one at the right edge. The click's own paints go on afterwards,
                    // over the restored blocks.
                    for (int c = mode.PressCol; c <= mode.PressCol + 1; ++c) {
                        if (d.contains(c, mode.PressRow))
                            canvas.Picture1->paintBlock(c, mode.PressRow, c, mode.PressRow, d.at(c, mode.PressRow).colour);
                    }
                }
            }
            if (r.end == StrokeEnd::NoCharacter) {
                s.messages->warn(w, title, QStringLiteral("文字が選択されていません．「Character」で文字を指定してください"));
                canvas.Line1->hide();
                defaultPointer();
                // The early returns skip the common reset below, so each clears ButtonHeld itself;
                // otherwise later moves would still count as a drag.
                mode.ButtonHeld = false;
                return;
            }
            paint(r.paints);
            drawGrid();
            canvas.Line1->hide();
            defaultPointer();
            if (r.end == StrokeEnd::Repaired) {
                s.messages->inform(w, title, QStringLiteral("ブロックに矛盾がありましたので，調整しました"));
                mode.ButtonHeld = false;
                return;
            }
        } else if (b == Qt::RightButton && canvas.peekSaved) {
            showBoxes(mode.PeekSavedGlyph, mode.PeekSavedColour);
            canvas.peekSaved = false;
        }
    }
    mode.ButtonHeld = false;
    if (canvas.realtime)
        view();
    if (mode.SelectingArea) {
        if (IsSelectionAction(mode.AreaAction)) {
            mode.AreaEndCol = col;
            mode.AreaEndRow = row;
        }
        if (mode.AreaAction == area::Copy) {
            CopyArea(design(), s.ws.area, mode.AreaStartCol, mode.AreaStartRow, mode.AreaEndCol, mode.AreaEndRow);
        } else if (mode.AreaAction == area::Erase) {
            // Only the corners are handed over, without the Design, so no block is erased at this
            // point.
            PrepareErase(s.ws.area, mode.AreaStartCol, mode.AreaStartRow, mode.AreaEndCol, mode.AreaEndRow);
        } else if (mode.AreaAction == area::Parts) {
            defaultPointer();
            tools.Timer1->stop();
            tools.lblInfo->setText(status::PartsChosen);
        }
    }
    if (mode.AreaAction == area::Paste) {
        defaultPointer();
        canvas.Area->hide();
        writeAreaAtRectangle();
        mode.SelectingArea = false;
        // Paste works once: leaving selection mode and going back to Copy keeps the next release
        // from pasting again. SeqPaste changes neither, so each further release writes the area
        // once more.
        mode.AreaAction = area::Copy;
    } else if (mode.AreaAction == area::SeqPaste) {
        canvas.Picture1->setCursor(Qt::SizeAllCursor);
        canvas.Area->show();
        writeAreaAtRectangle();
    }
}

} // namespace tess
