#include "windows/design/DesignWindowPrivate.h"

#include "model/Cp932.h"
#include "model/TextImport.h"
#include "storage/AtomicFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace tess {

using namespace designwindow;

namespace {

// A file larger than this cannot hold 99 lines of 99 blocks in any encoding.
constexpr qint64 kLargestImport = 1 << 20;

const QString kReplaceQuestion = QStringLiteral("編集中のデザインは破棄されます．よろしいですか？");
const QString kTooLarge = QStringLiteral("テキストが大きすぎます (99 行 × 99 ブロックまで)．デザインを作成できませんでした");
QString CannotRead(const QString &name) { return QStringLiteral("%1 を開くことができませんでした").arg(name); }

// A menu caption as a dialog title: no access key, no ellipsis.
QString Caption(const MenuEntry &e, bool japanese)
{
    QString c = japanese ? e.ja : e.en;
    c.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&');
    if (c.endsWith(QStringLiteral("...")))
        c.chop(3);
    return c;
}

const MenuEntry &Entry(const char *name)
{
    for (const MenuEntry &e : MenuBarEntries()) {
        if (qstrcmp(e.name, name) == 0)
            return e;
    }
    Q_UNREACHABLE();
}

bool IsTextFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && QMimeDatabase().mimeTypeForFile(info).inherits(QStringLiteral("text/plain"));
}

// The one local text file of a drag, or empty.
QString DroppedTextFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return QString();
    const QString path = mime->urls().first().toLocalFile();
    return IsTextFile(path) ? path : QString();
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
    for (int r = 0; r < d.YSize; ++r) {
        for (int c = 0; c < d.XSize; ++c) {
            const Block &b = d.at(c, r);
            const int cells = b.kind == BLOCK_FULL ? 2 : 1;
            if (b.kind != BLOCK_EMPTY && !b.glyph.isEmpty()) {
                const QString ch = b.glyph.left(cp932::CharQCharLength(b.glyph, 0));
                p.drawText(QRect(c * kTextCellW, r * kTextCellH, cells * kTextCellW, kTextCellH), Qt::AlignCenter, ch);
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

QtDialogTranslations::QtDialogTranslations(bool japanese)
{
    if (!japanese)
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalogue : {"qtbase", "qt"}) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QStringLiteral("%1_ja").arg(QLatin1String(catalogue)), folder) &&
            QCoreApplication::installTranslator(t.get()))
            installed_.push_back(std::move(t));
    }
}

QtDialogTranslations::~QtDialogTranslations()
{
    for (auto &t : installed_)
        QCoreApplication::removeTranslator(t.get());
}

FileChoosers QtFileChoosers(const std::function<bool()> &japanese)
{
    FileChoosers c;
    c.save = [japanese](QWidget *parent, const QString &title, const QString &start, const QString &filter,
                        const QString &suffix) {
        QtDialogTranslations qt(japanese());
        QFileDialog dialog(parent, title, start, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    c.open = [japanese](QWidget *parent, const QString &title, const QString &folder, const QString &filter) {
        QtDialogTranslations qt(japanese());
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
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

QString DesignWindow::Private::commandTitle(const char *item) const { return Caption(Entry(item), s.modes.japanese()); }

void DesignWindow::Private::takeImport(const TextImport &import, const QString &title)
{
    if (!import.accepted()) {
        s.messages->warn(w, title, import.message());
        return;
    }
    if (design().exists() && !s.messages->ask(w, title, kReplaceQuestion))
        return;
    design() = import.design;
    hideMarkers();
    showOpened();
    // A new Design, as Set makes one: it can be saved under a new name.
    act("menuSaveDesign")->setEnabled(true);
}

void DesignWindow::Private::importFile(const QString &path)
{
    const QString title = commandTitle("menuImportText");
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        s.messages->warn(w, title, CannotRead(name));
        return;
    }
    const QByteArray bytes = file.read(kLargestImport + 1);
    if (file.error() != QFileDevice::NoError) {
        s.messages->warn(w, title, CannotRead(name));
        return;
    }
    if (bytes.size() > kLargestImport) {
        s.messages->warn(w, title, kTooLarge);
        return;
    }
    takeImport(ImportTextBytes(bytes, s.hooks.paletteColours ? s.hooks.paletteColours() : ImportColours{}), title);
}

void DesignWindow::Private::importTextFile()
{
    const QString path = choosers.open(w, commandTitle("menuImportText"), exchangeFolder(),
                                       QStringLiteral("Text (*.txt);;All files (*)"));
    if (!path.isEmpty())
        importFile(path);
}

void DesignWindow::Private::pasteText()
{
    const QString text = QGuiApplication::clipboard()->text();
    takeImport(ImportText(text, s.hooks.paletteColours ? s.hooks.paletteColours() : ImportColours{}),
               commandTitle("menuPasteText"));
}

void DesignWindow::Private::copyText()
{
    if (!design().exists() || !checkForText())
        return;
    // Plain text on the desktop's clipboard has LF line ends.
    QGuiApplication::clipboard()->setText(DesignText(design()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void DesignWindow::Private::exportDesign(const char *item)
{
    if (!design().exists())
        return;
    const bool glyphs = qstrcmp(item, "menuExportBlockGlyphImage") == 0;
    const bool blocks = glyphs || qstrcmp(item, "menuExportBlockImage") == 0;
    const bool image = blocks || qstrcmp(item, "menuExportTextImage") == 0;
    if (!blocks && !checkForText())
        return;

    QByteArray bytes;
    if (qstrcmp(item, "menuExportUtf8") == 0) {
        bytes = DesignText(design()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
    } else if (qstrcmp(item, "menuExportSjis") == 0) {
        cp932::Unencodable bad;
        if (!cp932::Encode(DesignText(design()), bytes, &bad)) {
            s.messages->warn(w, commandTitle(item), cp932::UnencodableMessage(bad));
            return;
        }
    } else {
        BusyCursor busy;
        bytes = Png(blocks ? BlockImage(design(), glyphs) : TextImage(design()));
    }

    const QString suffix = image ? QStringLiteral("png") : QStringLiteral("txt");
    QString start = exchangeFolder();
    if (!s.paths.DesignFilePath.isEmpty())
        start += u'/' + QFileInfo(s.paths.DesignFilePath).fileName() + u'.' + suffix;
    const QString filter = image ? QStringLiteral("PNG (*.png)") : QStringLiteral("Text (*.txt)");
    QString path = choosers.save(w, commandTitle(item), start, filter, suffix);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    // A picture that could not be made is a failed save, not an empty file.
    if ((image && bytes.isEmpty()) || !WriteFileAtomically(path, bytes)) {
        s.messages->warn(w, commandTitle(item), text::SaveFailed(QFileInfo(path).fileName()));
        return;
    }
    WriteSetting(s.paths.SettingsPath, settings::ExportFolder, QFileInfo(path).absolutePath());
}

void DesignWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedTextFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void DesignWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (!DroppedTextFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void DesignWindow::dropEvent(QDropEvent *event)
{
    const QString path = DroppedTextFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    d->importFile(path);
}

} // namespace tess
