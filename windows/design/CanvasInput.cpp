// The canvas under the pointer: press, move and release by button, keys and mode.
#include "windows/design/DesignWindowPrivate.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace tess {

using namespace designwindow;

void DesignWindow::Private::showPopup(const QPoint &global)
{
    for (const MenuEntry &e : PopupEntries()) {
        if (QAction *a = popActions.value(QString::fromLatin1(e.name)))
            a->setText(s.modes.japanese() ? e.ja : e.en);
    }
    popupRunner(*menuPop, global);
}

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
        peekSaved = false;
        if (!s.ws.CurrentGlyph.isEmpty()) {
            mode.PeekSavedGlyph = Label2->text();
            mode.PeekSavedColour = shownColour;
            peekSaved = true;
            const Design &d = design();
            // Only blocks of the grid have a glyph; the margin beside it shows none.
            const QString glyph = d.contains(mode.PressCol, mode.PressRow) ? d.at(mode.PressCol, mode.PressRow).glyph
                                                                           : QString();
            const QPoint px{int(x), int(y)};
            const Colour colour =
                Picture1->image().rect().contains(px) ? ColourOf(Picture1->image().pixelColor(px)) : kWhite;
            showBoxes(glyph, colour);
        }
        Timer1->start();
    }

    if (mode.SelectingArea) {
        if (b == Qt::LeftButton && IsSelectionAction(mode.AreaAction)) {
            Area->setColour(mode.AreaAction == area::Copy ? kMagenta : mode.AreaAction == area::Erase ? kRed : kBlue);
            Area->setArea(QRectF(x, y, 0, 0));
            Area->show();
            Area->raise();
            mode.AreaStartCol = PixelToCol(x);
            mode.AreaStartRow = PixelToRow(y);
        } else if (b == Qt::LeftButton) {
            mode.GrabOffsetX = x - Area->area().left();
            mode.GrabOffsetY = y - Area->area().top();
        } else if (b == Qt::RightButton) {
            releaseSelection();
        }
        return;
    }
    if ((b == Qt::LeftButton || b == Qt::MiddleButton) && ShiftAlone(e)) {
        Picture1->setCursor(Qt::SizeHorCursor);
    } else if ((b == Qt::LeftButton || b == Qt::MiddleButton) && CtrlAlone(e)) {
        Picture1->setCursor(Qt::SizeVerCursor);
    } else if (b == Qt::LeftButton) {
        paint(ClickPreview(design(), s.ws.CurrentGlyph, s.ws.CurrentColour, mode.PressCol, mode.PressRow).paints);
        drawGrid();
    } else if (b == Qt::RightButton) {
        defaultPointer();
        Area->hide();
        Line1->hide();
    }
}

void DesignWindow::Private::move(QMouseEvent *e)
{
    const double x = e->position().x(), y = e->position().y();
    const int col = PixelToCol(x), row = PixelToRow(y);
    Label7->setText(QString::number(col + 1));
    Label8->setText(QString::number(row + 1));
    SetFore(Label7, col % 2 == 0 ? kRed : kBlue);
    SetFore(Label8, row % 2 == 0 ? kRed : kBlue);
    if (cross) {
        const QPoint p{int(x), int(y)};
        const QSizeF size = Picture1->modelSize();
        CrossX->setLine(QPoint(0, p.y()), QPoint(int(size.width()), p.y()));
        CrossY->setLine(QPoint(p.x(), 0), QPoint(p.x(), int(size.height())));
    }
    const int n = qAbs(col - mode.PressCol);
    if (mode.SelectingArea && mode.ButtonHeld) {
        QRectF r = Area->area();
        if (IsSelectionAction(mode.AreaAction)) {
            // The rectangle grows only to the lower right.
            if (x - mode.PressX >= 0)
                r.setWidth(x - mode.PressX);
            if (y - mode.PressY >= 0)
                r.setHeight(y - mode.PressY);
        } else {
            r.moveTo(x - mode.GrabOffsetX, y - mode.GrabOffsetY);
        }
        Area->setArea(r);
    }
    if (!mode.SelectingArea && mode.ButtonHeld) {
        const QPoint press(int(mode.PressX), int(mode.PressY));
        if (ShiftAlone(e)) {
            Line1->setLine(press, QPoint(int(x), press.y()));
            Line1->show();
            SetBack(lblInd, n % 2 == 1 ? kIndicatorEven : kIndicatorOdd);
        } else if (CtrlAlone(e)) {
            Line1->setLine(press, QPoint(press.x(), int(y)));
            Line1->show();
        } else {
            lblText->move(Picture1->toView(QPointF(x, y)));
        }
    }
}

void DesignWindow::Private::release(QMouseEvent *e)
{
    const double x = e->position().x(), y = e->position().y();
    const int col = PixelToCol(x), row = PixelToRow(y);
    const Qt::MouseButton b = e->button();
    SetBack(lblInd, kIndicatorRest);

    if (!mode.SelectingArea) {
        if (b == Qt::LeftButton) {
            const QString &glyph = s.ws.CurrentGlyph;
            const Colour colour = s.ws.CurrentColour;
            StrokeResult r;
            QString title;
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
                    for (int c = mode.PressCol; c <= mode.PressCol + 1; ++c) {
                        if (d.contains(c, mode.PressRow))
                            Picture1->paintBlock(c, mode.PressRow, c, mode.PressRow, d.at(c, mode.PressRow).colour);
                    }
                }
            }
            if (r.end == StrokeEnd::NoCharacter) {
                s.messages->warn(w, title, QStringLiteral("文字が選択されていません．「Character」で文字を指定してください"));
                Line1->hide();
                defaultPointer();
                mode.ButtonHeld = false;
                return;
            }
            paint(r.paints);
            drawGrid();
            Line1->hide();
            defaultPointer();
            if (r.end == StrokeEnd::Repaired) {
                s.messages->inform(w, title, QStringLiteral("ブロックに矛盾がありましたので，調整しました"));
                mode.ButtonHeld = false;
                return;
            }
        } else if (b == Qt::RightButton && peekSaved) {
            showBoxes(mode.PeekSavedGlyph, mode.PeekSavedColour);
            peekSaved = false;
        }
    }
    mode.ButtonHeld = false;
    if (realtime)
        view();
    if (mode.SelectingArea) {
        if (IsSelectionAction(mode.AreaAction)) {
            mode.AreaEndCol = col;
            mode.AreaEndRow = row;
        }
        if (mode.AreaAction == area::Copy) {
            CopyArea(design(), s.ws.area, mode.AreaStartCol, mode.AreaStartRow, mode.AreaEndCol, mode.AreaEndRow);
        } else if (mode.AreaAction == area::Erase) {
            PrepareErase(s.ws.area, mode.AreaStartCol, mode.AreaStartRow, mode.AreaEndCol, mode.AreaEndRow);
        } else if (mode.AreaAction == area::Parts) {
            defaultPointer();
            Timer1->stop();
            lblInfo->setText(status::PartsChosen);
        }
    }
    if (mode.AreaAction == area::Paste) {
        defaultPointer();
        Area->hide();
        writeAreaAtRectangle();
        mode.SelectingArea = false;
        mode.AreaAction = area::Copy;
    } else if (mode.AreaAction == area::SeqPaste) {
        Picture1->setCursor(Qt::SizeAllCursor);
        Area->show();
        writeAreaAtRectangle();
    }
}

} // namespace tess
