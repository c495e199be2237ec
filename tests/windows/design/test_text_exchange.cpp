// Text in and out of the design window: import from a file, the clipboard and a drop; the
// four exports; Copy Design as Text.
#include "DesignWindowFixture.h"

#include "model/Cp932.h"
#include "model/DesignText.h"
#include "model/TextImport.h"
#include "storage/ProfileFile.h"
#include "storage/Settings.h"
#include "windows/common/OwnMessages.h"
#include "windows/design/TextExchange.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <cerrno>
#include <optional>

namespace tess::testing {
namespace {

const QString kViewRefused = QStringLiteral("矛盾する点があります．「ﾁｪｯｸ(C)」を実行してください");
const char *const kExports[] = {"menuExportUtf8", "menuExportSjis", "menuExportTextImage", "menuExportBlockImage",
                                "menuExportHtml"};

class ExchangeTest : public DesignWindowTest {
protected:
    struct Asked {
        QString title, start, filter, suffix;
    };
    std::vector<Asked> asked;
    QString answer; // what the chooser returns
    // The encoding choice: what it was shown, and what it answers (nothing: cancel).
    struct EncodingAsked {
        QByteArray bytes;
        TextEncoding initial;
    };
    std::vector<EncodingAsked> encodingAsked;
    std::optional<TextEncoding> encodingAnswer = TextEncoding::Auto;
    QByteArray oldHome;

    void SetUp() override
    {
        DesignWindowTest::SetUp();
        // The chooser starts in the home folder until something has been exported.
        oldHome = qgetenv("HOME");
        qputenv("HOME", dir.path().toUtf8());
        session.hooks.paletteColours = [] {
            ImportColours c;
            c.table = {{QStringLiteral("a"), 0x00FF0000}};
            return c;
        };
        openWithChoosers();
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        DesignWindowTest::TearDown();
    }

    void openWithChoosers()
    {
        open();
        FileChoosers c;
        c.save = [this](QWidget *, const QString &title, const QString &start, const QString &filter,
                        const QString &suffix, int) {
            asked.push_back({title, start, filter, suffix});
            return answer;
        };
        c.open = [this](QWidget *, const QString &title, const QString &start, const QString &filter, int) {
            asked.push_back({title, start, filter, QString()});
            return answer;
        };
        c.encoding = [this](QWidget *, const QByteArray &bytes, TextEncoding initial, bool) {
            encodingAsked.push_back({bytes, initial});
            return encodingAnswer;
        };
        window->setFileChoosers(c);
    }

    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        action("menuPasteText")->trigger();
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }


    void breakAPair()
    {
        session.ws.design.at(0, 1) = Block{BLOCK_FULL, QStringLiteral("あ"), 0};
    }
};

TEST_F(ExchangeTest, CommandsNeedADesignExceptTheImports)
{
    EXPECT_EQ(action("menuPasteText")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    EXPECT_EQ(action("menuCopyText")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    EXPECT_TRUE(action("menuImportText")->isEnabled());
    EXPECT_TRUE(action("menuPasteText")->isEnabled());
    for (const char *n : kExports)
        EXPECT_FALSE(action(n)->isEnabled()) << n;
    EXPECT_FALSE(action("menuCopyText")->isEnabled());

    paste(QStringLiteral("ab\nあ"));
    EXPECT_TRUE(messages.shown.empty());
    for (const char *n : kExports)
        EXPECT_TRUE(action(n)->isEnabled()) << n;
    // A new Design as Set makes it, without the table dialog.
    for (const char *n : {"menuCopyText", "menuSaveDesign", "menuCross", "menuPList", "menuSelParts"})
        EXPECT_TRUE(action(n)->isEnabled()) << n;
    EXPECT_FALSE(action("menuOverWrite")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("Command2")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("Command5")->isEnabled());
    EXPECT_TRUE(hookCalls.isEmpty());
}

TEST_F(ExchangeTest, PastedTextIsOnTheCanvasAndInView)
{
    paste(QStringLiteral("ab\r\nあ\r\n"));
    const Design &d = session.ws.design;
    ASSERT_EQ(d.XSize, 2);
    ASSERT_EQ(d.YSize, 2);
    EXPECT_EQ(child<QLineEdit>("txtX")->text(), QStringLiteral("2"));
    EXPECT_EQ(child<QLineEdit>("txtY")->text(), QStringLiteral("2"));
    // a from the table's slot, b black, the pair black across both blocks, under the grid.
    EXPECT_EQ(blockPixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(blockPixel(1, 0), 0x00000000u);
    EXPECT_EQ(blockPixel(0, 1), 0x00000000u);
    EXPECT_EQ(blockPixel(1, 1), 0x00000000u);
    EXPECT_EQ(ColourOf(canvas()->image().pixelColor(10, 25)), kGridColour);
    child<QPushButton>("Command5")->click();
    EXPECT_EQ(viewerTexts, QStringList{QStringLiteral("ab\r\nあ\r\n")});

    // Ready to draw on: a click writes the current character.
    choose(QStringLiteral("z"), 0x0000FF00);
    press(QPoint(15, 5));
    release(QPoint(15, 5));
    EXPECT_EQ(block(1, 0).glyph, QStringLiteral("z"));
}

TEST_F(ExchangeTest, ReplacingADesignIsAskedAndARefusalChangesNothing)
{
    setDesign(QStringLiteral("3"), QStringLiteral("3"));
    hookCalls.clear();
    session.ws.design.DesignBlocks[0] = Block{BLOCK_HALF, QStringLiteral("x"), 0x00FF0000}; // unsaved work

    messages.answers = {false};
    paste(QStringLiteral("xy"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("デザイン"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("編集中の内容は全て破棄されます．よろしいですか？"));
    EXPECT_EQ(session.ws.design.XSize, 3);

    messages.clear();
    paste(QStringLiteral("a\tb"));
    ASSERT_EQ(messages.shown.size(), 1u); // refused before any question
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ﾃｷｽﾄをﾃﾞｻﾞｲﾝとして貼り付け"));
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("1 行目 2 桁: 制御文字 (U+0009) は使用できません．デザインを作成できませんでした"));
    EXPECT_EQ(session.ws.design.XSize, 3);

    messages.clear();
    messages.answers = {true};
    paste(QStringLiteral("xy"));
    EXPECT_EQ(session.ws.design.XSize, 2);
    EXPECT_EQ(session.ws.design.YSize, 1);
}

TEST_F(ExchangeTest, ImportReadsTheChosenFileInEitherEncoding)
{
    answer = file(QStringLiteral("sjis.txt"), QByteArray("\x82\xA0\xB1\r\n\x81\x60"));
    action("menuImportText")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("ﾃｷｽﾄからﾃﾞｻﾞｲﾝを作成"));
    EXPECT_EQ(asked[0].start, QDir::homePath());
    EXPECT_EQ(cp932::EncodeLossy(DesignText(session.ws.design)), QByteArray("\x82\xA0\xB1\r\n\x81\x60 \r\n"));

    messages.answers = {true};
    answer = file(QStringLiteral("utf8.txt"), QStringLiteral("┼x").toUtf8());
    action("menuImportText")->trigger();
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("┼x\r\n"));

    messages.clear();
    answer.clear(); // cancelled
    action("menuImportText")->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("┼x\r\n"));

    answer = dir.filePath(QStringLiteral("missing.txt"));
    action("menuImportText")->trigger();
    EXPECT_EQ(LastMessage(messages).title, QStringLiteral("ﾃｷｽﾄからﾃﾞｻﾞｲﾝを作成"));
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("missing.txt を開くことができませんでした"));

    // One byte over 1 MiB is too large to be read; 1 MiB is read (and refused for its width).
    const QString tooLarge = QStringLiteral("テキストが大きすぎます (99 行 × 99 ブロックまで)．デザインを作成できませんでした");
    for (const qsizetype size : {qsizetype(1) << 20, (qsizetype(1) << 20) + 1}) {
        messages.clear();
        answer = file(QStringLiteral("large.txt"), QByteArray(size, 'a'));
        action("menuImportText")->trigger();
        ASSERT_EQ(messages.shown.size(), 1u) << size;
        EXPECT_EQ(LastMessage(messages).text == tooLarge, size > (qsizetype(1) << 20)) << size;
    }
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("┼x\r\n"));
}

// Shift_JIS half-width katakana that is valid UTF-8 too: the import asks, offering Auto.
TEST_F(ExchangeTest, TheEncodingIsAskedWhenTheBytesLeaveADoubtOrTheUserAsks)
{
    const QByteArray katakana("\x20\x2A\x20\xCE\xBC\x20\x2A\x20\xD0\xBD");
    answer = file(QStringLiteral("kana"), katakana);
    encodingAnswer = TextEncoding::ShiftJis;
    action("menuImportText")->trigger();
    ASSERT_EQ(encodingAsked.size(), 1u);
    EXPECT_EQ(encodingAsked[0].bytes, katakana);
    EXPECT_EQ(encodingAsked[0].initial, TextEncoding::Auto);
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral(" * ﾎｼ * ﾐｽ\r\n"));
    // The chooser shows the viewer's files, which have no extension.
    EXPECT_TRUE(asked[0].filter.startsWith(QStringLiteral("All files (*)")));

    // Plain UTF-8 is not asked about, unless the user asks.
    encodingAsked.clear();
    messages.answers = {true};
    answer = file(QStringLiteral("box.txt"), QStringLiteral("┏━┓").toUtf8());
    action("menuImportText")->trigger();
    EXPECT_TRUE(encodingAsked.empty());
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("┏━┓\r\n"));

    messages.answers = {true};
    encodingAnswer = TextEncoding::EucJp;
    answer = file(QStringLiteral("euc.txt"), QByteArray("\xA4\xA2\xA8\xA3"));
    action("menuImportTextAs")->trigger();
    EXPECT_EQ(asked.back().title, QStringLiteral("文字ｺｰﾄﾞを選んでﾃｷｽﾄからﾃﾞｻﾞｲﾝを作成"));
    ASSERT_EQ(encodingAsked.size(), 1u);
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("あ┌\r\n"));

    // Cancelled: nothing changes, nothing is said.
    messages.clear();
    encodingAnswer.reset();
    answer = file(QStringLiteral("kana2"), katakana);
    action("menuImportText")->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("あ┌\r\n"));

    // A byte the chosen encoding cannot read is refused by name, never imported as U+FFFD.
    encodingAnswer = TextEncoding::Utf8;
    answer = file(QStringLiteral("sjis"), QByteArray("ab\r\n\x82\xA0"));
    action("menuImportTextAs")->trigger();
    EXPECT_EQ(LastMessage(messages).text,
              QStringLiteral("2 行目 1 バイト目: バイト 82 は UTF-8 として読めません．デザインを作成できませんでした"));
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("あ┌\r\n"));
}

// A file manager's copy holds the file's address: the file is imported, not its path.
TEST_F(ExchangeTest, TheClipboardsOneLocalFileIsImported)
{
    const QString path = file(QStringLiteral("cat.aa"), QByteArray("=^.^=\r\n"));
    auto put = [](const QList<QUrl> &urls, const QString &text) {
        auto *mime = new QMimeData;
        mime->setUrls(urls);
        if (!text.isEmpty())
            mime->setText(text);
        QGuiApplication::clipboard()->setMimeData(mime);
    };
    put({QUrl::fromLocalFile(path)}, path);
    action("menuPasteText")->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("=^.^=\r\n"));

    const struct {
        const char *name;
        QList<QUrl> urls;
    } refused[] = {
        {"two files", {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}},
        {"a remote file", {QUrl(QStringLiteral("https://example.org/cat.txt"))}},
    };
    for (const auto &c : refused) {
        messages.clear();
        put(c.urls, QStringLiteral("x"));
        action("menuPasteText")->trigger();
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("クリップボードのファイルは読み込めません (読み込めるのはこのコンピューターのファイル 1 つです)"));
    }
    // Something that is neither text nor a file.
    messages.clear();
    auto *image = new QMimeData;
    image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QGuiApplication::clipboard()->setMimeData(image);
    action("menuPasteText")->trigger();
    EXPECT_EQ(LastMessage(messages).text, QStringLiteral("クリップボードにテキストがありません．デザインを作成できませんでした"));
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("=^.^=\r\n"));
}

TEST_F(ExchangeTest, PasteTextIntoTheDesignIsAPasteDragOfTheText)
{
    EXPECT_FALSE(action("menuPasteTextInto")->isEnabled());
    EXPECT_EQ(action("menuPasteTextInto")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+V")));
    setDesign(QStringLiteral("8"), QStringLiteral("4"));
    EXPECT_TRUE(action("menuPasteTextInto")->isEnabled());
    choose(QStringLiteral("z"), 0x0000FF00);
    press(QPoint(5, 5)); // something to undo back to
    release(QPoint(5, 5));
    const std::vector<Block> before = session.ws.design.DesignBlocks;

    QGuiApplication::clipboard()->setText(QStringLiteral("a\u301C\n b"));
    action("menuPasteTextInto")->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(session.ws.area.AreaWidth, 3);
    EXPECT_EQ(session.ws.area.AreaHeight, 2);
    EXPECT_EQ(session.ws.design.DesignBlocks, before); // nothing written before the drop
    EXPECT_EQ(child<QLabel>("lblInfo")->text(),
              QStringLiteral("貼り付けたい位置までﾄﾞﾗｯｸﾞしてからﾄﾞﾛｯﾌﾟします．右ﾎﾞﾀﾝｸﾘｯｸで解除できます．"));

    // Dragged by its top-left block to block (4, 1).
    drag(QPoint(5, 5), QPoint(45, 25));
    EXPECT_EQ(block(4, 1), (Block{BLOCK_HALF, QStringLiteral("a"), 0x00FF0000})); // the table's colour
    EXPECT_EQ(block(5, 1), (Block{BLOCK_FULL, QStringLiteral("\uFF5E"), 0}));
    EXPECT_EQ(block(6, 1), (Block{BLOCK_FULL, QStringLiteral("\uFF5E"), 0}));
    EXPECT_EQ(block(4, 2), EmptyBlock());
    EXPECT_EQ(block(5, 2), (Block{BLOCK_HALF, QStringLiteral("b"), 0}));
    EXPECT_EQ(blockPixel(4, 1), 0x00FF0000u);
    EXPECT_EQ(block(0, 0).glyph, QStringLiteral("z")); // the press that began the drag drew nothing
    // One paste: the next press draws.
    EXPECT_EQ(mode.AreaAction, area::Copy);

    action("menuUndo")->trigger();
    EXPECT_EQ(session.ws.design.DesignBlocks, before);

    // The import's refusals, under this command's title.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb"));
    action("menuPasteTextInto")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ﾃｷｽﾄをﾃﾞｻﾞｲﾝに貼り付け"));
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("1 行目 2 桁: 制御文字 (U+0009) は使用できません．デザインを作成できませんでした"));
}

TEST_F(ExchangeTest, OnlyOneDroppedTextFileIsTaken)
{
    const QString text = file(QStringLiteral("picture.txt"), QByteArray("ab\ncd\n"));
    const QString other = file(QStringLiteral("other.txt"), QByteArray("x"));
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    const QString image = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(png.save(image));

    // A picture alone is the picture import's (its own tests); with a text it is two files.
    EXPECT_FALSE(drop({image, text}));
    EXPECT_FALSE(drop({text, other}));
    EXPECT_FALSE(drop({dir.path()}));
    EXPECT_FALSE(session.ws.design.exists());
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_TRUE(drop({text}));
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("ab\r\ncd\r\n"));

    // Judged by what it holds, not by its name: a text picture named like audio is taken as
    // text, a picture named like text is no text (the picture import takes it instead).
    messages.answers = {true};
    EXPECT_TRUE(drop({file(QStringLiteral("cat.aa"), QByteArray("(=^.^=)\n"))}));
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("(=^.^=)\r\n"));
    int pictureDialogs = 0;
    window->setDialogRunner([&](QDialog &) {
        ++pictureDialogs;
        return int(QDialog::Rejected);
    });
    QFile::copy(image, dir.filePath(QStringLiteral("png.txt")));
    EXPECT_TRUE(drop({dir.filePath(QStringLiteral("png.txt"))}));
    EXPECT_EQ(pictureDialogs, 1);
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("(=^.^=)\r\n"));
    EXPECT_FALSE(drop({file(QStringLiteral("big.txt"), QByteArray((1 << 20) + 1, 'a'))}));

    // A drop whose bytes read as well in two encodings asks, as the chooser's import does.
    messages.answers = {true};
    encodingAnswer = TextEncoding::EucJp;
    EXPECT_TRUE(drop({file(QStringLiteral("euc-box"), QByteArray("\xA8\xA3\xA8\xA1\xA8\xA4"))}));
    EXPECT_EQ(encodingAsked.size(), 1u);
    EXPECT_EQ(DesignText(session.ws.design), QStringLiteral("┌─┐\r\n"));
}

// A vertical run of box-drawing lines in the text picture is one unbroken line.
TEST_F(ExchangeTest, TheTextPictureJoinsBoxDrawingBetweenRows)
{
    paste(QStringLiteral("│┃\n│┃\n│┃\n│┃"));
    const QImage text = TextImage(session.ws.design);
    for (int cells : {0, 2}) {
        // The darkest column of the character's cells in the middle row holds the line.
        int x = -1, best = 255;
        for (int px = cells * kTextCellW; px < (cells + 2) * kTextCellW; ++px)
            if (qGray(text.pixel(px, kTextCellH + kTextCellH / 2)) < best)
                best = qGray(text.pixel(x = px, kTextCellH + kTextCellH / 2));
        ASSERT_LT(best, 128);
        // From the first row's middle to the last row's, every pixel of that column is ink.
        for (int y = kTextCellH / 2; y < 3 * kTextCellH + kTextCellH / 2; ++y)
            EXPECT_LT(qGray(text.pixel(x, y)), 128) << "cell " << cells << ", y " << y;
    }
}

TEST_F(ExchangeTest, EachExportWritesItsFormat)
{
    paste(QStringLiteral("aあ\n  z"));
    const Design &d = session.ws.design;
    const QString view = DesignText(d);
    struct Case {
        const char *item;
        QString title, suffix;
    } cases[] = {
        {"menuExportUtf8", QStringLiteral("ﾃｷｽﾄ (UTF-8)"), QStringLiteral("txt")},
        {"menuExportSjis", QStringLiteral("ﾃｷｽﾄ (Shift_JIS)"), QStringLiteral("txt")},
        {"menuExportTextImage", QStringLiteral("ﾃｷｽﾄの画像 (PNG)"), QStringLiteral("png")},
        {"menuExportBlockImage", QStringLiteral("ﾌﾞﾛｯｸの画像 (PNG)"), QStringLiteral("png")},
    };
    for (const Case &c : cases) {
        asked.clear();
        answer = dir.filePath(QString::fromLatin1(c.item)); // no suffix: it is added
        action(c.item)->trigger();
        ASSERT_EQ(asked.size(), 1u) << c.item;
        EXPECT_EQ(asked[0].title, c.title);
        EXPECT_EQ(asked[0].suffix, c.suffix);
        EXPECT_TRUE(QFile::exists(answer + u'.' + c.suffix)) << c.item;
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(read(dir.filePath(QStringLiteral("menuExportUtf8.txt"))), QStringLiteral("aあ\n  z\n").toUtf8());
    EXPECT_EQ(read(dir.filePath(QStringLiteral("menuExportSjis.txt"))), cp932::EncodeLossy(view));
    EXPECT_EQ(cp932::EncodeLossy(view), QByteArray("a\x82\xA0\r\n  z\r\n"));

    const QImage text(dir.filePath(QStringLiteral("menuExportTextImage.png")));
    EXPECT_EQ(text.size(), QSize(3 * kTextCellW, 2 * kTextCellH));
    // Ink in the cells that hold characters, none in the empty ones.
    auto ink = [&text](int col, int row, int cells) {
        for (int y = row * kTextCellH; y < (row + 1) * kTextCellH; ++y)
            for (int x = col * kTextCellW; x < (col + cells) * kTextCellW; ++x)
                if (qGray(text.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(ink(0, 0, 1));
    EXPECT_TRUE(ink(1, 0, 2));
    EXPECT_FALSE(ink(0, 1, 2));
    EXPECT_TRUE(ink(2, 1, 1));

    const QImage blocks(dir.filePath(QStringLiteral("menuExportBlockImage.png")));
    ASSERT_EQ(blocks.size(), QSize(31, 41));
    EXPECT_EQ(ColourOf(blocks.pixelColor(5, 10)), 0x00FF0000u);
    EXPECT_EQ(ColourOf(blocks.pixelColor(25, 10)), 0x00000000u);
    EXPECT_EQ(ColourOf(blocks.pixelColor(5, 30)), kWhite);
    for (QPoint grid : {QPoint(0, 0), QPoint(10, 5), QPoint(30, 40), QPoint(5, 20)})
        EXPECT_EQ(ColourOf(blocks.pixelColor(grid)), kGridColour) << grid.x() << "," << grid.y();
}

// The second block picture: the same blocks and grid, with each glyph drawn inside its own
// cell(s) as Show Characters draws it, nowhere else.
TEST_F(ExchangeTest, BlockPictureWithCharactersDrawsGlyphsInTheirCellsOnly)
{
    paste(QStringLiteral("aあ\n  z"));
    for (const char *item : {"menuExportBlockImage", "menuExportBlockGlyphImage"}) {
        answer = dir.filePath(QString::fromLatin1(item));
        action(item)->trigger();
    }
    const QImage plain(dir.filePath(QStringLiteral("menuExportBlockImage.png")));
    const QImage glyphs(dir.filePath(QStringLiteral("menuExportBlockGlyphImage.png")));
    ASSERT_EQ(glyphs.size(), plain.size());
    // Cells with a glyph: a at (0, 0), the pair at (1, 0)-(2, 0), z at (2, 1).
    const QRect cells[] = {QRect(0, 0, 10, 20), QRect(10, 0, 20, 20), QRect(20, 20, 10, 20)};
    int changed[3] = {0, 0, 0};
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == glyphs.pixel(x, y))
                continue;
            const QPoint p(x, y);
            const auto in = std::find_if(std::begin(cells), std::end(cells), [&](const QRect &r) { return r.contains(p); });
            ASSERT_NE(in, std::end(cells)) << x << "," << y;
            ++changed[in - std::begin(cells)];
        }
    }
    for (int n : changed)
        EXPECT_GT(n, 0);
}

TEST_F(ExchangeTest, TheHtmlExportAndTheNameBox)
{
    answer = file(QStringLiteral("cat.aa.txt"), QByteArray("a<&\r\n \x82\xA0\r\n"));
    action("menuImportText")->trigger();
    asked.clear();
    answer = dir.filePath(QStringLiteral("page"));
    action("menuExportHtml")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("HTML (色とﾃｷｽﾄ)"));
    // The imported file's name in the name box.
    EXPECT_EQ(asked[0].start, QDir::homePath() + QStringLiteral("/cat.aa.html"));
    EXPECT_EQ(asked[0].suffix, QStringLiteral("html"));
    const QString page = QString::fromUtf8(read(answer + QStringLiteral(".html")));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>cat.aa</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<span style=\"background-color: #0000ff\">a</span>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;&amp;</span>\n<span style=\"background-color: #ffffff\"> </span>"
                                             "<span style=\"background-color: #000000\">あ</span>")))
        << page.toStdString();

    // A pasted Design has no name to offer.
    messages.answers = {true};
    paste(QStringLiteral("x"));
    asked.clear();
    action("menuExportHtml")->trigger();
    EXPECT_EQ(asked[0].start, QDir::homePath());
}

// A full-width character is drawn once, centred in its two cells: the cell after them
// stays white.
TEST(TextImageTest, AFullWidthCharacterIsDrawnOnceInItsTwoCells)
{
    const TextImport spaced = ImportText(QStringLiteral("あ "), {});
    ASSERT_TRUE(spaced.accepted());
    const QImage image = TextImage(spaced.design);
    ASSERT_EQ(image.size(), QSize(3 * kTextCellW, kTextCellH));
    int inside = 0, after = 0;
    for (int y = 0; y < kTextCellH; ++y)
        for (int x = 0; x < 3 * kTextCellW; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++(x < 2 * kTextCellW ? inside : after);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(after, 0);
}

TEST_F(ExchangeTest, BrokenPairRefusesTheTextExportsAndCopy)
{
    setDesign(QStringLiteral("3"), QStringLiteral("2"));
    breakAPair();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    answer = dir.filePath(QStringLiteral("out"));
    for (const char *n : {"menuExportUtf8", "menuExportSjis", "menuExportTextImage", "menuCopyText"}) {
        messages.clear();
        action(n)->trigger();
        ASSERT_EQ(messages.shown.size(), 1u) << n;
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("デザインのチェック"));
        EXPECT_EQ(messages.shown[0].text, kViewRefused);
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("out*")}), QStringList());

    messages.clear();
    action("menuExportBlockImage")->trigger(); // the blocks have no pairs to break
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(QFile::exists(answer + QStringLiteral(".png")));
}

TEST_F(ExchangeTest, CopyPutsTheTextOnTheClipboard)
{
    paste(QStringLiteral("ab\nあ"));
    QGuiApplication::clipboard()->clear();
    action("menuCopyText")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ab\nあ\n"));
}

TEST_F(ExchangeTest, AFailedExportIsReportedAndLeavesNothing)
{
    paste(QStringLiteral("x"));
    answer = dir.filePath(QStringLiteral("no-such-folder/out.txt"));
    action("menuExportUtf8")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ﾃｷｽﾄ (UTF-8)"));
    // With the reason the system gives.
    EXPECT_EQ(messages.shown[0].text, text::SaveFailed(QStringLiteral("out.txt")) +
                                          QStringLiteral(" (%1)").arg(qt_error_string(ENOENT)));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no-such-folder"))));
    // A failed export does not move the starting folder.
    EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::ExportFolder), QString());

    // An existing file is replaced whole.
    messages.clear();
    answer = file(QStringLiteral("old.txt"), QByteArray(1000, 'o'));
    action("menuExportUtf8")->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(read(answer), QByteArray("x\n"));
}

TEST_F(ExchangeTest, TheLastExportFolderIsRememberedAcrossARestart)
{
    paste(QStringLiteral("x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    answer = folder + QStringLiteral("/one.png");
    action("menuExportBlockImage")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].start, QDir::homePath());
    EXPECT_EQ(ProfileRead(session.paths.SettingsPath, QStringLiteral("Export"), QStringLiteral("ExportFolder"),
                          QString(), 4096),
              folder);

    // The program ends and starts again with the same settings file.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
    session.ws = Workspace{};
    session.paths.DesignFilePath = dir.filePath(QStringLiteral("cat"));
    openWithChoosers();
    paste(QStringLiteral("y"));
    asked.clear();
    answer.clear();
    action("menuExportUtf8")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    // The folder, and the open design's name as the file's.
    EXPECT_EQ(asked[0].start, folder + QStringLiteral("/cat.txt"));

    // A remembered folder that has gone is the home folder again.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    asked.clear();
    session.paths.DesignFilePath.clear();
    action("menuExportUtf8")->trigger();
    EXPECT_EQ(asked[0].start, QDir::homePath());
}

} // namespace
} // namespace tess::testing
