#include "windows/design/DesignWindowPrivate.h"

#include "model/Cp932.h"
#include "model/DesignHtml.h"
#include "model/TextImport.h"
#include "storage/AtomicFile.h"
#include "windows/common/HelpKey.h"
#include "windows/design/EncodingDialog.h"
#include "windows/design/PictureFiles.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>

#include <cerrno>
#include <memory>

namespace tess {

using namespace designwindow;

namespace {

// A file larger than this cannot hold 99 lines of 99 blocks in any encoding.
constexpr qint64 kLargestImport = 1 << 20;

const QString kTooLarge = QStringLiteral("テキストが大きすぎます (99 行 × 99 ブロックまで)．デザインを作成できませんでした");
QString CannotRead(const QString &name) { return QStringLiteral("%1 を開くことができませんでした").arg(name); }
const QString kNothingToPaste = QStringLiteral("クリップボードにテキストがありません．デザインを作成できませんでした");
const QString kNotOneLocalFile =
    QStringLiteral("クリップボードのファイルは読み込めません (読み込めるのはこのコンピューターのファイル 1 つです)");
QString NeitherTextNorPicture(const QString &name)
{
    return QStringLiteral("%1 はテキストでも読み込める画像でもありません．デザインを作成できませんでした").arg(name);
}

// A menu caption as a dialog title: no access key, no ellipsis.
QString Caption(const MenuEntry &e, bool japanese)
{
    QString c = japanese ? e.ja : e.en;
    c.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&');
    if (c.endsWith(QStringLiteral("...")))
        c.chop(3);
    return c;
}

// The bytes of a file to import, read once and no further than a Design can need.
struct ImportBytes {
    QByteArray bytes;
    QString problem; // why it cannot be imported, or empty
};

ImportBytes ReadImportFile(const QString &path)
{
    // A regular file only: a FIFO or a device is refused before anything waits for it.
    FileBytes file = ReadRegularFile(path, kLargestImport);
    if (file.status == ReadStatus::TooLarge)
        return {{}, kTooLarge};
    if (!file.ok())
        return {{}, CannotRead(QFileInfo(path).fileName())};
    return {std::move(file.bytes), QString()};
}

// A file is text by what it holds, whatever its name says: bytes some encoding reads without
// a fault, and no NUL (which no text picture holds).
bool ReadsAsText(const QByteArray &bytes)
{
    const DecodedText d = DecodeText(bytes);
    return d.readable() && !d.text.contains(QChar(0));
}

// The one local file of a drag, or empty.
QString DraggedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return QString();
    return mime->urls().first().toLocalFile();
}

// The row a box-drawing vertical's ink starts at above the baseline: the text picture puts
// it at the top of each cell, so that verticals meet those of the rows above and below.
int TextPictureAscent(const QFont &font)
{
    return -QFontMetrics(font).tightBoundingRect(QStringLiteral("\u2502")).top();
}

QByteArray Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray(); // empty: nothing to write
}

} // namespace

QImage TextImage(const Design &d)
{
    QImage image(qMax(1, int(d.XSize)) * kTextCellW, qMax(1, int(d.YSize)) * kTextCellH, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font = DesignFont(kMsGothic, 12);
    font.setPixelSize(kTextCellH);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    const int ascent = TextPictureAscent(font);
    for (int r = 0; r < d.YSize; ++r) {
        for (int c = 0; c < d.XSize; ++c) {
            const Block &b = d.at(c, r);
            const int cells = b.kind == BLOCK_FULL ? 2 : 1;
            if (b.kind != BLOCK_EMPTY && !b.glyph.isEmpty()) {
                const QString ch = b.glyph.left(cp932::CharQCharLength(b.glyph, 0));
                // Centred in its cells across; down, on the line every row shares.
                const double x = c * kTextCellW + (cells * kTextCellW - metrics.horizontalAdvance(ch)) / 2;
                p.drawText(QPointF(x, r * kTextCellH + ascent), ch);
            }
            c += cells - 1;
        }
    }
    return image;
}

QImage BlockImage(const Design &d, bool glyphs)
{
    // The canvas's own one-pass writer, so the picture is what the user sees.
    QImage image(d.XSize * 10 + 1, d.YSize * 20 + 1, QImage::Format_RGB32);
    WriteBlockPicture(image, d.XSize, d.YSize, d.DesignBlocks.data(), d.DesignBlocks.size(),
                      QColorOf(kGridColour).rgb());
    if (glyphs) {
        // Drawn as Show Characters draws them on the canvas at actual size.
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        PaintGlyphs(p, image.rect(), image, d.DesignBlocks.data(), d.XSize, d.YSize, kActualBlockWidth);
    }
    return image;
}

FileChoosers QtFileChoosers(Session &session)
{
    const std::function<bool()> japanese = [&session] { return session.modes.japanese(); };
    FileChoosers c;
    c.save = [japanese, &session](QWidget *parent, const QString &title, const QString &start, const QString &filter,
                                  const QString &suffix, int help) {
        QtDialogTranslations qt(japanese());
        QFileDialog dialog(parent, title, start, filter);
        InstallHelpKey(session, &dialog, help);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    c.open = [japanese, &session](QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                                  int help) {
        QtDialogTranslations qt(japanese());
        QFileDialog dialog(parent, title, folder, filter);
        InstallHelpKey(session, &dialog, help);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    c.encoding = [&session](QWidget *parent, const QByteArray &bytes, TextEncoding initial, bool japanese) {
        return ChooseEncoding(parent, bytes, initial, japanese, &session);
    };
    return c;
}

QString DesignWindow::Private::exchangeFolder() const
{
    const QString saved = ReadSetting(s.paths.SettingsPath, settings::ExportFolder);
    return !saved.isEmpty() && QFileInfo(saved).isDir() ? saved : QDir::homePath();
}

bool DesignWindow::Private::checkForText()
{
    if (!CheckBlocks(design()).found)
        return true;
    s.messages->inform(w, kCheckTitle, kViewRefused);
    hideMarkers();
    return false;
}

QString DesignWindow::Private::commandTitle(MenuId item) const { return Caption(EntryOf(item), s.modes.japanese()); }

ImportColours DesignWindow::Private::paletteColours() const
{
    return s.call(&Hooks::paletteColours);
}

bool DesignWindow::Private::takeImport(const TextImport &import, const QString &title)
{
    if (!import.accepted()) {
        s.messages->warn(w, title, import.message());
        return false;
    }
    return replaceDesign(import.design);
}

bool DesignWindow::Private::replaceDesign(const Design &next)
{
    // The question carries the design window's title.
    if (!ConfirmReplacingDesign(s, w))
        return false;
    design() = next;
    exchange.importedName.clear();
    hideMarkers();
    showOpened();
    // A new Design, as Set makes one: it can be saved under a new name.
    menus.enable(MenuId::menuSaveDesign, true);
    return true;
}

std::optional<TextImport> DesignWindow::Private::fileImport(const QString &path, const QString &title,
                                                            bool askEncoding)
{
    const ImportBytes file = ReadImportFile(path);
    if (!file.problem.isEmpty()) {
        s.messages->warn(w, title, file.problem);
        return std::nullopt;
    }
    TextEncoding encoding = TextEncoding::Auto;
    // The choice, when the bytes read as well in more than one encoding or the user asks.
    if (exchange.choosers.encoding && (askEncoding || !DecodeText(file.bytes).sure)) {
        const std::optional<TextEncoding> chosen = exchange.choosers.encoding(w, file.bytes, encoding, s.modes.japanese());
        if (!chosen)
            return std::nullopt;
        encoding = *chosen;
    }
    return ImportTextBytes(file.bytes, paletteColours(), encoding);
}

void DesignWindow::Private::importFile(const QString &path, bool askEncoding)
{
    const QString title = commandTitle(MenuId::menuImportText);
    const std::optional<TextImport> import = fileImport(path, title, askEncoding);
    if (import && takeImport(*import, title))
        exchange.importedName = QFileInfo(path).completeBaseName();
}

void DesignWindow::Private::importTextFile(bool chooseEncoding)
{
    // The viewer saves its files without an extension: all files come first.
    const QString path = exchange.choosers.open(w, commandTitle(chooseEncoding ? MenuId::menuImportTextAs : MenuId::menuImportText),
                                       exchangeFolder(), QStringLiteral("All files (*);;Text (*.txt)"), help::Exchange);
    if (!path.isEmpty())
        importFile(path, chooseEncoding);
}

std::optional<TextImport> DesignWindow::Private::clipboardImport(const QString &title)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    // A file manager's copy is a text/uri-list (often with the path as text beside it): the
    // file is meant, not its name.
    if (mime && mime->hasUrls()) {
        const QList<QUrl> urls = mime->urls();
        if (urls.size() != 1 || !urls.first().isLocalFile()) {
            s.messages->warn(w, title, kNotOneLocalFile);
            return std::nullopt;
        }
        return fileImport(urls.first().toLocalFile(), title, false);
    }
    if (!mime || !mime->hasText()) {
        s.messages->warn(w, title, kNothingToPaste);
        return std::nullopt;
    }
    return ImportText(mime->text(), paletteColours());
}

void DesignWindow::Private::pasteText()
{
    // A clipboard with an image and no text: the picture import's dialog.
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (mime && mime->hasImage() && !mime->hasText() && !mime->hasUrls()) {
        const PictureRead read = TakePicture(qvariant_cast<QImage>(mime->imageData()));
        if (!read.ok())
            s.messages->warn(w, commandTitle(MenuId::menuImportPicture), read.error);
        else
            importPicture(read.image, QString());
        return;
    }
    const QString title = commandTitle(MenuId::menuPasteText);
    if (const std::optional<TextImport> import = clipboardImport(title))
        takeImport(*import, title);
}

void DesignWindow::Private::pasteTextIntoDesign()
{
    if (!design().exists())
        return;
    const QString title = commandTitle(MenuId::menuPasteTextInto);
    const std::optional<TextImport> import = clipboardImport(title);
    if (!import)
        return;
    if (!import->accepted()) {
        s.messages->warn(w, title, import->message());
        return;
    }
    // The text becomes the area a copy holds, and the paste drag places it as it places a copy.
    const Design &text = import->design;
    s.ws.area.AreaBuffer = text.DesignBlocks;
    s.ws.area.AreaWidth = text.XSize;
    s.ws.area.AreaHeight = text.YSize;
    const double left = RoundHalfEven(canvas.HScroll1->value() / t().perPixelX);
    const double top = RoundHalfEven(canvas.VScroll1->value() / t().perPixelY);
    mode.AreaStartCol = PixelToCol(left);
    mode.AreaStartRow = PixelToRow(top);
    mode.AreaEndCol = mode.AreaStartCol + text.XSize - 1;
    mode.AreaEndRow = mode.AreaStartRow + text.YSize - 1;
    canvas.Area->setColour(kMagenta);
    canvas.Area->setArea(QRectF(left, top, text.XSize * 10.0, text.YSize * 20.0));
    canvas.Area->show();
    canvas.Area->raise();
    areaCommand(area::Paste, true, Qt::SizeAllCursor, status::Paste);
}

void DesignWindow::Private::copyText()
{
    if (!design().exists() || !checkForText())
        return;
    QGuiApplication::clipboard()->setText(DesignTextLf(design()));
}

namespace {
// The item whose caption titles the export's dialog and messages.
MenuId ExportItem(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Utf8: return MenuId::menuExportUtf8;
    case ExportFormat::ShiftJis: return MenuId::menuExportSjis;
    case ExportFormat::TextImage: return MenuId::menuExportTextImage;
    case ExportFormat::BlockImage: return MenuId::menuExportBlockImage;
    case ExportFormat::BlockGlyphImage: return MenuId::menuExportBlockGlyphImage;
    case ExportFormat::Html: return MenuId::menuExportHtml;
    }
    return MenuId::menuExport;
}
} // namespace

void DesignWindow::Private::exportDesign(ExportFormat format)
{
    if (!design().exists())
        return;
    const bool glyphs = format == ExportFormat::BlockGlyphImage;
    const bool blocks = glyphs || format == ExportFormat::BlockImage;
    const bool html = format == ExportFormat::Html;
    const QString name =
        !s.paths.DesignFilePath.isEmpty() ? QFileInfo(s.paths.DesignFilePath).fileName() : exchange.importedName;
    const bool image = blocks || format == ExportFormat::TextImage;
    if (!blocks && !checkForText())
        return;
    const QString title = commandTitle(ExportItem(format));

    QByteArray bytes;
    if (format == ExportFormat::Html) {
        bytes = DesignHtml(design(), name);
    } else if (format == ExportFormat::Utf8) {
        bytes = DesignTextUtf8(design());
    } else if (format == ExportFormat::ShiftJis) {
        cp932::Unencodable bad;
        if (!DesignTextShiftJis(design(), bytes, &bad)) {
            s.messages->warn(w, title, cp932::UnencodableMessage(bad));
            return;
        }
    } else {
        BusyCursor busy;
        bytes = Png(blocks ? BlockImage(design(), glyphs) : TextImage(design()));
    }

    const QString suffix = html ? QStringLiteral("html") : image ? QStringLiteral("png") : QStringLiteral("txt");
    // The name box offers the Design's name, or that of the file it came from.
    QString start = exchangeFolder();
    if (!name.isEmpty())
        start += u'/' + name + u'.' + suffix;
    const QString filter = html    ? QStringLiteral("HTML (*.html *.htm)")
                           : image ? QStringLiteral("PNG (*.png)")
                                   : QStringLiteral("Text (*.txt)");
    QString path = exchange.choosers.save(w, title, start, filter, suffix, help::Exchange);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    // A picture that could not be made is a failed save, not an empty file.
    errno = 0;
    if ((image && bytes.isEmpty()) || !WriteFileAtomically(path, bytes)) {
        const int error = errno;
        QString message = text::SaveFailed(QFileInfo(path).fileName());
        if (error != 0)
            message += QStringLiteral(" (%1)").arg(qt_error_string(error));
        s.messages->warn(w, title, message);
        return;
    }
    WriteSetting(s.paths.SettingsPath, settings::ExportFolder, QFileInfo(path).absolutePath());
}

void DesignWindow::importFiles(const QStringList &paths)
{
    // Each by what it holds, whatever its name: what Qt's readers decode is a picture, for
    // the picture import's dialog; the header alone would take a text that begins "P1 " for one.
    for (const QString &path : paths) {
        const PictureRead picture = ReadPictureFile(path);
        if (picture.ok()) {
            d->importPicture(picture.image, path);
            continue;
        }
        // Text with a bad byte goes to the text import too, whose refusal names the line
        // and the byte; only what holds NUL bytes and reads as nothing is neither.
        const ImportBytes file = ReadImportFile(path);
        if (file.problem.isEmpty() && (ReadsAsText(file.bytes) || !file.bytes.contains('\0')))
            d->importFile(path);
        else if (IsPictureFile(path)) // a picture's format, but damaged or too large
            d->s.messages->warn(this, d->commandTitle(MenuId::menuImportPicture), picture.error);
        else
            d->s.messages->warn(this, d->commandTitle(MenuId::menuImportText),
                                file.problem.isEmpty() ? NeitherTextNorPicture(QFileInfo(path).fileName()) : file.problem);
    }
}

void DesignWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Judged once per drag, by what the file holds: text, else a picture.
    const QString path = DraggedFile(event->mimeData());
    const ImportBytes file = path.isEmpty() ? ImportBytes{} : ReadImportFile(path);
    d->exchange.dragFile = !path.isEmpty() && file.problem.isEmpty() && ReadsAsText(file.bytes) ? path : QString();
    d->exchange.dragPicture = d->exchange.dragFile.isEmpty() && !path.isEmpty() && IsPictureFile(path) ? path : QString();
    if (!d->exchange.dragFile.isEmpty() || !d->exchange.dragPicture.isEmpty())
        event->acceptProposedAction();
}

void DesignWindow::dragMoveEvent(QDragMoveEvent *event)
{
    const QString path = DraggedFile(event->mimeData());
    if (!path.isEmpty() && (path == d->exchange.dragFile || path == d->exchange.dragPicture))
        event->acceptProposedAction();
}

void DesignWindow::dropEvent(QDropEvent *event)
{
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty() || (path != d->exchange.dragFile && path != d->exchange.dragPicture))
        return;
    event->acceptProposedAction();
    const bool picture = path == d->exchange.dragPicture;
    d->exchange.dragFile.clear();
    d->exchange.dragPicture.clear();
    if (!picture) {
        d->importFile(path);
        return;
    }
    const PictureRead read = ReadPictureFile(path);
    if (!read.ok())
        d->s.messages->warn(this, d->commandTitle(MenuId::menuImportPicture), read.error);
    else
        d->importPicture(read.image, path);
}

} // namespace tess
