// Import Picture as Design (the dialog, OK and Cancel, drops and the clipboard) and the
// tracing picture, which shows on the canvas and reaches no file.
#include "DesignWindowFixture.h"

#include "model/DesignText.h"
#include "storage/Settings.h"
#include "windows/design/PictureDialog.h"
#include "windows/design/PictureFiles.h"
#include "windows/design/TextExchange.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QListWidget>
#include <QMimeData>
#include <QMimeDatabase>
#include <QSpinBox>
#include <QUrl>

namespace tess::testing {
namespace {

// The design window's close question, asked before unsaved work is replaced.
const QString kReplaceQuestion = QStringLiteral("編集中の内容は全て破棄されます．よろしいですか？");

QString Fixture(const char *name)
{
    return QStringLiteral(TESS_PICTURE_FIXTURES "/") + QString::fromLatin1(name);
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of a Design: "_" an empty block, "[g]" a block of a full-width pair, else the glyph.
std::string Picture(const Design &d)
{
    QStringList rows;
    for (int r = 0; r < d.YSize; ++r) {
        QString row;
        for (int c = 0; c < d.XSize; ++c) {
            const Block &b = d.at(c, r);
            row += b.kind == BLOCK_EMPTY ? QStringLiteral("_") : b.kind == BLOCK_FULL ? u'[' + b.glyph + u']' : b.glyph;
        }
        rows << row;
    }
    return rows.join(u'|').toStdString();
}

// Red (full-width あ), blue (A), navy (full-width い) and lime (G): the colours of pairs.png.
ImportColours Palette()
{
    ImportColours c;
    c.table = {{QStringLiteral("あ"), 0x000000FF}, {QStringLiteral("A"), 0x00FF0000},
               {QStringLiteral("い"), 0x00800000}, {QStringLiteral("G"), 0x0000FF00}};
    c.lines = {{QStringLiteral("━"), 0x00404040}, {QStringLiteral(" "), 0x00FFFFFF}};
    return c;
}

class PictureImportTest : public DesignWindowTest {
protected:
    QString answer; // what the file chooser returns
    int dialogs = 0;
    // What the dialog runner does with the dialog before it answers.
    std::function<int(PictureDialog &)> onDialog = [](PictureDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        return d.QDialog::result();
    };
    PictureResult accepted;

    void SetUp() override
    {
        DesignWindowTest::SetUp();
        session.hooks.paletteColours = [] { return Palette(); };
        open();
        FileChoosers c;
        c.save = [this](QWidget *, const QString &, const QString &, const QString &, const QString &, int) {
            return answer;
        };
        c.open = [this](QWidget *, const QString &, const QString &, const QString &, int) { return answer; };
        window->setFileChoosers(c);
        window->setDialogRunner([this](QDialog &d) {
            ++dialogs;
            auto &dialog = static_cast<PictureDialog &>(d);
            const int r = onDialog(dialog);
            accepted = dialog.conversion();
            return r;
        });
    }

    void importFixture(const char *name)
    {
        answer = Fixture(name);
        action("menuImportPicture")->trigger();
    }

};

TEST_F(PictureImportTest, SettingsChangeThePreview)
{
    const QImage picture(Fixture("pairs.png"));
    ASSERT_FALSE(picture.isNull());
    PictureDialog dialog(session, picture, 7, [](const Design &d) { return BlockImage(d); }, nullptr);
    auto *width = dialog.findChild<QSpinBox *>(QStringLiteral("spnWidth"));
    auto *height = dialog.findChild<QSpinBox *>(QStringLiteral("spnHeight"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstChars"));
    auto *preview = dialog.findChild<QLabel *>(QStringLiteral("picPreview"));
    auto *measure = dialog.findChild<QLabel *>(QStringLiteral("lblMeasure"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    ASSERT_TRUE(width && height && list && preview && measure && ok);

    // At first: the width asked for, the height from the aspect, every candidate ticked and
    // the picture exactly (its cells are the palette's colours).
    EXPECT_EQ(width->value(), 7);
    EXPECT_EQ(height->value(), AspectRows(21, 18, 7)); // 21 x 18 pixels, blocks twice as high
    height->setValue(3); // aspect kept: the width follows
    dialog.refreshNow();
    EXPECT_EQ(width->value(), AspectColumns(21, 18, 3));
    dialog.findChild<QCheckBox *>(QStringLiteral("chkAspect"))->setChecked(false);
    width->setValue(7);
    dialog.refreshNow();
    EXPECT_EQ(height->value(), 3);
    ASSERT_EQ(list->count(), 5); // four slots and the empty block
    EXPECT_EQ(Picture(dialog.conversion().design), "[あ][あ]A_[い][い]G|A[あ][あ]__[い][い]|[い][い][あ][あ]GAA");
    EXPECT_EQ(preview->pixmap().size(), BlockImage(dialog.conversion().design).size());
    const QString exact = measure->text();
    EXPECT_TRUE(exact.contains(QStringLiteral("0.00"))) << exact.toStdString();

    // A slot not ticked is not drawn with, and the difference shows under the preview.
    list->item(0)->setCheckState(Qt::Unchecked);
    dialog.refreshNow();
    EXPECT_FALSE(Picture(dialog.conversion().design).find("あ") != std::string::npos);
    EXPECT_NE(measure->text(), exact);

    // Width: a new grid, a new preview.
    width->setValue(14);
    dialog.refreshNow();
    EXPECT_EQ(dialog.conversion().design.XSize, 14);
    EXPECT_EQ(preview->pixmap().width(), 14 * 10 + 1);

    // A crop: only its part of the picture is drawn (the top-left cell, red).
    list->item(0)->setCheckState(Qt::Checked);
    auto *source = dialog.findChild<PictureCropView *>(QStringLiteral("picSource"));
    source->setCrop(QRect(0, 0, 3, 6));
    width->setValue(2);
    height->setValue(1);
    dialog.refreshNow();
    EXPECT_EQ(Picture(dialog.conversion().design), "[あ][あ]");
    QTest::mousePress(source, Qt::LeftButton, {}, source->toWidget(QPoint(9, 0)));
    QTest::mouseMove(source, source->toWidget(QPoint(12, 6)));
    QTest::mouseRelease(source, Qt::LeftButton, {}, source->toWidget(QPoint(12, 6)));
    EXPECT_EQ(dialog.crop(), QRect(9, 0, 3, 6)); // the blank cell
    dialog.refreshNow();
    EXPECT_EQ(Picture(dialog.conversion().design), "__");

    // Nothing ticked: nothing to draw with, no OK; the Line Table's characters only when
    // asked for (its erase entry is the empty block, not a character of its own).
    width->setValue(4);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
    dialog.refreshNow();
    EXPECT_FALSE(ok->isEnabled());
    dialog.findChild<QCheckBox *>(QStringLiteral("chkLines"))->setChecked(true);
    dialog.refreshNow();
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(Picture(dialog.conversion().design), "[━][━][━][━]");
}

TEST_F(PictureImportTest, OkMakesTheDesignAsOneStepAndCancelChangesNothing)
{
    setDesign(QStringLiteral("3"), QStringLiteral("2"));
    session.ws.design.at(0, 0) = Block{BLOCK_HALF, QStringLiteral("x"), 0};
    const Design before = session.ws.design;

    // Cancel: no question, nothing changed.
    onDialog = [](PictureDialog &) { return int(QDialog::Rejected); };
    importFixture("pairs.png");
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(session.ws.design.DesignBlocks, before.DesignBlocks);

    // OK with No to the question: nothing changed either.
    onDialog = [](PictureDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        return d.QDialog::result();
    };
    messages.answers = {false};
    importFixture("pairs.png");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).text, kReplaceQuestion);
    EXPECT_EQ(session.ws.design.DesignBlocks, before.DesignBlocks);

    // OK and Yes: the dialog's Design, with the open Design's width as the default.
    messages.answers = {true};
    importFixture("pairs.png");
    ASSERT_EQ(dialogs, 3);
    EXPECT_EQ(accepted.design.XSize, 3);
    EXPECT_EQ(session.ws.design.DesignBlocks, accepted.design.DesignBlocks);
    EXPECT_TRUE(action("menuSaveDesign")->isEnabled());
    EXPECT_EQ(blockPixel(0, 0), session.ws.design.at(0, 0).colour); // on the canvas too

    // One step back: the empty grid, and no further.
    const Design made = session.ws.design;
    action("menuUndo")->trigger();
    EXPECT_EQ(session.ws.design.DesignBlocks, std::vector<Block>(made.DesignBlocks.size(), EmptyBlock()));
    EXPECT_EQ(blockPixel(0, 0), kWhite);

    // The same with the undo history: one step to undo, one to redo.
    action("menuUndoHistory")->trigger();
    ASSERT_TRUE(session.modes.undoHistory());
    messages.answers = {true};
    importFixture("pairs.png");
    EXPECT_EQ(session.ws.history.undoSteps(), 1u);
    action("menuUndo")->trigger();
    EXPECT_EQ(session.ws.design.DesignBlocks, std::vector<Block>(made.DesignBlocks.size(), EmptyBlock()));
    EXPECT_EQ(session.ws.history.undoSteps(), 0u);
    action("menuRedo")->trigger();
    EXPECT_EQ(session.ws.design.DesignBlocks, accepted.design.DesignBlocks);
}

TEST_F(PictureImportTest, DropsClipboardAndRefusals)
{
    // A dropped picture opens the dialog; with no Design there is no question.
    EXPECT_TRUE(drop(Fixture("pairs.png")));
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(session.ws.design.XSize, 40); // no Design open: 40 blocks wide

    // A clipboard holding only an image: Paste Text as Design opens the same dialog.
    auto *mime = new QMimeData;
    mime->setImageData(QImage(Fixture("odd.png")));
    QGuiApplication::clipboard()->setMimeData(mime);
    messages.answers = {true};
    action("menuPasteText")->trigger();
    EXPECT_EQ(dialogs, 2);
    // With text on it, the text is pasted as before.
    QGuiApplication::clipboard()->setText(QStringLiteral("AB"));
    messages.answers = {true};
    action("menuPasteText")->trigger();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(session.ws.design.XSize, 2);

    // A file that is no picture, by its content whatever its name.
    const QString fake = dir.filePath(QStringLiteral("fake.png"));
    {
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\0\1\2\3 not a picture at all", 26));
    }
    messages.shown.clear();
    answer = fake;
    action("menuImportPicture")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).text,
              QStringLiteral("fake.png は読み込める画像ではありません．デザインを作成できませんでした"));
    EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs, 2);
    answer = dir.filePath(QStringLiteral("missing.png"));
    action("menuImportPicture")->trigger();
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("missing.png を開くことができませんでした"));
    // A drop of a file that is no picture and no text is not taken.
    EXPECT_FALSE(drop(fake));
}

// Files from outside (the command line, a second start): what each holds decides, not its name.
TEST_F(PictureImportTest, FilesFromOutsideGoByWhatTheyHold)
{
    const QByteArray png = ReadAll(Fixture("pairs.png"));
    ASSERT_FALSE(png.isEmpty());
    const QString pictureTitle = QStringLiteral("画像からﾃﾞｻﾞｲﾝを作成");
    const QString textTitle = QStringLiteral("ﾃｷｽﾄからﾃﾞｻﾞｲﾝを作成");
    const struct {
        const char *name;
        QByteArray bytes; // no file when null
        bool dialog;
        int columns;      // of the Design after it, 0: no change
        QString title, message;
    } rows[] = {
        {"pairs.png", png, true, 40, {}, {}},
        {"picture.txt", png, true, 40, {}, {}},
        {"text.png", "AB\r\n", false, 2, {}, {}},
        // The header alone would call this a PBM picture; no picture reader decodes it.
        {"p1.txt", "P1 is text\n", false, 10, {}, {}},
        // Text with a byte that is no character: the text import's refusal names it.
        {"broken.txt", "AB\r\nC\x82\r\n", false, 0, textTitle,
         QStringLiteral("2 行目 2 バイト目: バイト 82 は Shift_JIS として読めません．UTF-8, Shift_JIS, EUC-JP のどれでもない"
                        "テキストです．デザインを作成できませんでした")},
        {"neither.png", QByteArray("\0\1\2\3 not a picture at all", 26), false, 0, textTitle,
         QStringLiteral("neither.png はテキストでも読み込める画像でもありません．デザインを作成できませんでした")},
        {"cut.png", png.left(40), false, 0, pictureTitle,
         QStringLiteral("cut.png は読み込める画像ではありません．デザインを作成できませんでした")},
        {"missing.png", QByteArray(), false, 0, textTitle, QStringLiteral("missing.png を開くことができませんでした")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QString::fromLatin1(row.name));
        if (!row.bytes.isNull()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(row.bytes);
        }
        const int dialogsBefore = dialogs;
        const Design before = session.ws.design;
        messages.shown.clear();
        window->importFiles({path});
        EXPECT_EQ(dialogs - dialogsBefore, row.dialog ? 1 : 0);
        if (row.message.isEmpty()) {
            EXPECT_TRUE(messages.shown.empty()) << LastMessage(messages).text.toStdString();
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(LastMessage(messages).title.toStdString(), row.title.toStdString());
            EXPECT_EQ(LastMessage(messages).text.toStdString(), row.message.toStdString());
            EXPECT_EQ(LastMessage(messages).icon, MessageIcon::Exclamation);
        }
        if (row.columns == 0) {
            EXPECT_EQ(session.ws.design.DesignBlocks, before.DesignBlocks);
        } else {
            EXPECT_EQ(session.ws.design.XSize, row.columns);
            if (row.dialog) {
                EXPECT_EQ(session.ws.design.DesignBlocks, accepted.design.DesignBlocks);
            }
        }
    }
    EXPECT_EQ(session.ws.design.at(0, 0).glyph, QStringLiteral("P"));

    // Unsaved work: the dialog, then the question; No keeps the work, Yes takes the picture.
    session.ws.design.at(1, 0) = Block{BLOCK_HALF, QStringLiteral("x"), 0};
    const Design drawn = session.ws.design;
    messages.shown.clear();
    messages.answers = {false};
    window->importFiles({Fixture("pairs.png")});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage(messages).text, kReplaceQuestion);
    EXPECT_EQ(session.ws.design.DesignBlocks, drawn.DesignBlocks);
    messages.answers = {true};
    window->importFiles({Fixture("pairs.png"), dir.filePath(QStringLiteral("text.png"))});
    EXPECT_EQ(dialogs, 4);
    EXPECT_EQ(session.ws.design.XSize, 2); // each in turn: the text came last
}

// "Open with" offers the picture types of the desktop entry: each is one the import reads here,
// in bytes that the desktop's MIME database gives that very name.
TEST(PictureFiles, DesktopEntryOffersOnlyPicturesThatLoad)
{
    QFile entry(QStringLiteral(TESS_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList images;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("MimeType=")))
            images = line.mid(9).split(u';', Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^image/")));
    }
    ASSERT_FALSE(images.isEmpty());
    // Qt writes no GIF: ImageMagick's 3 x 2 red one.
    const QByteArray gif = QByteArray::fromHex("47494638396103000200f00000ff000000000021f90400000000002c0000000003000200000202845f003b");
    QImage sample(3, 2, QImage::Format_RGB32);
    sample.fill(Qt::red);
    QTemporaryDir dir;
    const QMimeDatabase db;
    for (const QString &type : images) {
        SCOPED_TRACE(type.toStdString());
        QByteArray bytes = type == QStringLiteral("image/gif") ? gif : QByteArray();
        const QList<QByteArray> formats = QImageReader::imageFormatsForMimeType(type.toLatin1());
        if (bytes.isEmpty() && !formats.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter(&buffer, formats.first()).write(sample);
        }
        ASSERT_FALSE(bytes.isEmpty()) << "no reader here, or no sample to read";
        EXPECT_EQ(db.mimeTypeForData(bytes).name(), type);
        // No name to go by: the content alone.
        const QString path = dir.filePath(QStringLiteral("sample"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const PictureRead read = ReadPictureFile(path);
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(read.image.size(), sample.size());
    }
}

TEST_F(PictureImportTest, TracingPictureShowsOnTheCanvasAndReachesNoFile)
{
    setDesign(QStringLiteral("6"), QStringLiteral("3"));
    choose(QStringLiteral("A"), 0x00FF0000);
    press(QPoint(15, 25));
    release(QPoint(15, 25));
    session.paths.DesignFilePath = dir.filePath(QStringLiteral("design"));
    session.paths.DesignInfoPath = dir.filePath(QStringLiteral("design.info"));
    session.paths.CharTablePath = dir.filePath(QStringLiteral("table"));
    window->enableOverwrite();

    // Everything that leaves the window, with the tracing picture on or off.
    auto outputs = [&] {
        QStringList files;
        action("menuOverWrite")->trigger();
        files << QString::fromLatin1(ReadAll(session.paths.DesignFilePath).toHex())
              << QString::fromLatin1(ReadAll(session.paths.DesignInfoPath).toHex());
        for (const char *item : {"menuExportBlockImage", "menuExportTextImage", "menuExportUtf8"}) {
            answer = dir.filePath(QString::fromLatin1(item));
            action(item)->trigger();
            files << QString::fromLatin1(ReadAll(answer + (QString::fromLatin1(item).contains("Image") ? ".png" : ".txt")).toHex());
        }
        window->takeUndoSnapshot(); // the undo picture is the canvas's image
        files << QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(canvas()->image().constBits()),
                                                int(canvas()->image().sizeInBytes()))
                                         .toHex());
        return files;
    };
    const QStringList off = outputs();
    const QImage screenOff = canvas()->grab().toImage();

    messages.shown.clear();
    answer = Fixture("pairs.png");
    action("menuTracing")->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(action("menuShowTracing")->isChecked());
    EXPECT_TRUE(bool(canvas()->underGrid));
    EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::TracingFile), QFileInfo(answer).absoluteFilePath());
    const QImage screenOn = canvas()->grab().toImage();
    EXPECT_NE(screenOn, screenOff); // the picture is there for the eye
    // Under the grid: a grid pixel keeps its grey.
    EXPECT_EQ(screenOn.pixelColor(0, 5), screenOff.pixelColor(0, 5));
    EXPECT_EQ(outputs(), off);

    // Opacity: remembered, one check at a time, and a different look.
    action("menuTracing75")->trigger();
    EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::TracingOpacity), QStringLiteral("75"));
    EXPECT_TRUE(action("menuTracing75")->isChecked());
    EXPECT_FALSE(action("menuTracing50")->isChecked());
    EXPECT_NE(canvas()->grab().toImage(), screenOn);
    EXPECT_EQ(outputs(), off);

    // Set of another Design drops it until it is shown again, from the remembered file.
    child<QPushButton>("Command2")->setEnabled(true);
    setDesign(QStringLiteral("4"), QStringLiteral("2"));
    EXPECT_FALSE(bool(canvas()->underGrid));
    EXPECT_FALSE(action("menuShowTracing")->isChecked());
    action("menuShowTracing")->trigger();
    EXPECT_TRUE(bool(canvas()->underGrid));
    action("menuShowTracing")->trigger();
    EXPECT_FALSE(bool(canvas()->underGrid));
}

} // namespace
} // namespace tess::testing
