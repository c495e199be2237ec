// Import Picture as Design and the tracing picture: the design window's side of both.
#include "windows/design/DesignWindowPrivate.h"

#include "windows/design/PictureDialog.h"
#include "windows/design/PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace tess {

namespace {
// A Design as the canvas shows it: at its zoom, with its characters when it shows them.
QImage CanvasPicture(const Design &d, int blockWidth, bool glyphs)
{
    const QImage base = BlockImage(d);
    // At actual size without characters, BlockImage() already gives the finished picture, so no
    // rescaling is needed.
    if (blockWidth == kActualBlockWidth && !glyphs)
        return base;
    // A block is twice as high as wide, and the extra pixel closes the grid at the right and
    // bottom: 40 by 25 blocks at width 8 give 321 by 401 pixels.
    QImage out(d.XSize * blockWidth + 1, d.YSize * 2 * blockWidth + 1, QImage::Format_RGB32);
    WriteScaledPicture(out, out.rect(), base, blockWidth);
    if (glyphs && blockWidth >= kGlyphsFromWidth) {
        QPainter p(&out);
        PaintGlyphs(p, out.rect(), base, d.DesignBlocks.data(), d.XSize, d.YSize, blockWidth);
    }
    return out;
}
} // namespace

void DesignWindow::Private::importPictureFile()
{
    const QString title = commandTitle(MenuId::menuImportPicture);
    const QString path =
        exchange.choosers.open(w, title, exchangeFolder(), PictureFileFilter(s.modes.japanese()), help::Picture);
    if (path.isEmpty())
        return;
    const PictureRead read = ReadPictureFile(path);
    if (!read.ok()) {
        s.messages->warn(w, title, read.error);
        return;
    }
    importPicture(read.image, path);
}

// An empty path means the picture came from the clipboard. Nothing changes until the dialog is
// accepted and replaceDesign() agrees.
void DesignWindow::Private::importPicture(const QImage &picture, const QString &path)
{
    const int zoom = canvas.Picture1->blockWidth();
    const bool glyphs = canvas.Picture1->showsGlyphs();
    // Without a Design the dialog gets 40 as its width. Zoom and glyphs are captured by value, so
    // the preview keeps the canvas's settings from before the dialog.
    PictureDialog dialog(s, picture, design().exists() ? design().XSize : 40,
                         [zoom, glyphs](const Design &d) { return CanvasPicture(d, zoom, glyphs); }, w);
    if (dialogRunner(dialog) != QDialog::Accepted)
        return;
    const Design made = dialog.conversion().design;
    if (!replaceDesign(made))
        return;
    // One step, from the empty grid to the picture, as Undo after Set and drawing would give.
    if (s.modes.undoHistory()) {
        // The blank grid takes the new Design's size; the mark has to follow replaceDesign(), when
        // design() already holds the picture.
        Design empty;
        CreateEmptyDesign(empty, made.XSize, made.YSize);
        s.ws.history.reset(empty);
        s.ws.history.mark(design());
    }
    // Needed for a clipboard picture too: its empty path makes the tracing forget the file of an
    // earlier import, and so its crop.
    tracing->setImportCrop(path, dialog.crop());
    if (!path.isEmpty())
        WriteSetting(s.paths.SettingsPath, settings::ExportFolder, QFileInfo(path).absolutePath());
}

void DesignWindow::Private::chooseTracing()
{
    const QString title = commandTitle(MenuId::menuTracing);
    const QString start = tracing->file().isEmpty() ? exchangeFolder() : QFileInfo(tracing->file()).absolutePath();
    const QString path = exchange.choosers.open(w, title, start, PictureFileFilter(s.modes.japanese()), help::Picture);
    if (path.isEmpty())
        return;
    // A failed read leaves the earlier tracing as it was.
    const QString error = tracing->choose(path);
    if (!error.isEmpty())
        s.messages->warn(w, title, error);
    showTracingState();
}

void DesignWindow::Private::toggleTracing()
{
    const QString error = tracing->setShown(!tracing->shown());
    if (!error.isEmpty())
        s.messages->warn(w, commandTitle(MenuId::menuShowTracing), error);
    showTracingState();
}

void DesignWindow::Private::setTracingOpacity(int percent)
{
    tracing->setOpacity(percent);
    showTracingState();
}

// The ticks are read back from the tracing, not taken from the request, because setShown() may
// refuse and setOpacity() may settle on another percentage.
void DesignWindow::Private::showTracingState()
{
    menus.act(MenuId::menuShowTracing)->setChecked(tracing->shown());
    menus.act(MenuId::menuTracing25)->setChecked(tracing->opacity() == 25);
    menus.act(MenuId::menuTracing50)->setChecked(tracing->opacity() == 50);
    menus.act(MenuId::menuTracing75)->setChecked(tracing->opacity() == 75);
}

} // namespace tess
