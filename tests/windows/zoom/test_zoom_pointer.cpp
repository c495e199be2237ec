// The canvas at every zoom: each pointer operation, done at the same blocks, leaves the same
// Design as at actual size; what the canvas shows at a zoom; Ctrl + wheel; the kept setting.
#include "model/CanvasMode.h"
#include "model/Workspace.h"
#include "storage/Settings.h"
#include "tests/support/LastMessage.h"
#include "tests/support/StubHooks.h"
#include "windows/common/Messages.h"
#include "windows/common/Session.h"
#include "windows/design/Canvas.h"
#include "windows/design/DesignWindow.h"
#include "windows/parts/PartPreview.h"
#include "windows/transmission/Install.h"
#include "windows/transmission/TextInputWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>

namespace tess {
namespace {

constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;

void Mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), b, held, keys);
    QApplication::sendEvent(w, &e);
}

// Where in a block the pointer goes: its first pixel, its middle, its last.
enum class In { First, Middle, Last };

class Zoomed : public ::testing::Test {
public: // the operations below drive the fixture
    QTemporaryDir dir;
    ScriptedMessages messages;
    RecordingHelp help;
    Session session;
    CanvasMode mode;
    DesignWindow *window = nullptr;
    int width = kActualBlockWidth;

    void SetUp() override
    {
        session.messages = &messages;
        session.help = &help;
        session.paths.SettingsPath = dir.filePath(QStringLiteral("TESSERAM.INI"));
        InstallTransmission(session, mode);
        StubUnwiredHooks(session.hooks);
    }
    void TearDown() override { session.registry.discardAll(); }

    // A fresh design window that reads its zoom from the settings, with an x by y Design.
    void open(int zoom, int x, int y)
    {
        session.registry.discardAll();
        session.ws = Workspace{};
        mode = CanvasMode{};
        ASSERT_TRUE(WriteSetting(session.paths.SettingsPath, settings::ZoomWidth, QString::number(zoom)));
        width = zoom;
        window = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                       [this]() -> DesignWindow * { return new DesignWindow(session, mode); });
        window->findChild<QLineEdit *>(QStringLiteral("txtX"))->setText(QString::number(x));
        window->findChild<QLineEdit *>(QStringLiteral("txtY"))->setText(QString::number(y));
        window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        width = canvas()->blockWidth();
        ASSERT_EQ(width, ValidZoomWidth(zoom));
    }
    CanvasWidget *canvas() const { return qobject_cast<CanvasWidget *>(window->canvasWidget()); }
    QAction *action(const char *name) const { return window->findChild<QAction *>(QString::fromLatin1(name)); }

    // A pixel of block (c, r) on the screen at the current zoom.
    QPoint at(int c, int r, In in = In::Middle) const
    {
        const int bw = width, bh = 2 * width;
        const auto off = [in](int size) { return in == In::First ? 0 : in == In::Middle ? size / 2 : size - 1; };
        return QPoint(c * bw + off(bw), r * bh + off(bh));
    }
    // Whole blocks on the screen.
    QPoint blocks(int dc, int dr) const { return QPoint(dc * width, dr * 2 * width); }

    void click(QPoint p, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, k, p);
        QTest::mouseRelease(canvas(), Qt::LeftButton, k, p);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, k, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(canvas()->mapToGlobal(to)), Qt::NoButton,
                         Qt::LeftButton, k);
        QApplication::sendEvent(canvas(), &move);
        QTest::mouseRelease(canvas(), Qt::LeftButton, k, to);
    }
};

struct Operation {
    const char *name;
    std::function<void(Zoomed &)> run;
};

// Each one done at actual size and at every other zoom, at the same blocks.
const Operation kOperations[] = {
    {"click on the last pixel of a block",
     [](Zoomed &z) {
         z.session.setCurrentChar(QStringLiteral("A"), kRed);
         z.click(z.at(3, 2, In::Last));
         z.session.setCurrentChar(QStringLiteral("あ"), kBlue);
         z.click(z.at(5, 4, In::First));
     }},
    {"click just outside the grid",
     [](Zoomed &z) {
         z.session.setCurrentChar(QStringLiteral("A"), kRed);
         z.click(z.at(12, 2, In::First) + QPoint(2, 0)); // the margin right of a 12-wide grid
         z.click(z.at(3, 8, In::First) + QPoint(0, 2));  // the margin below
         z.click(z.at(11, 7, In::Last));                 // the last block, for contrast
     }},
    {"Shift run",
     [](Zoomed &z) {
         z.session.setCurrentChar(QStringLiteral("あ"), kBlue);
         z.drag(z.at(1, 1, In::Last), z.at(8, 1, In::Last), Qt::ShiftModifier);
     }},
    {"Ctrl run",
     [](Zoomed &z) {
         z.session.setCurrentChar(QStringLiteral("B"), kRed);
         z.drag(z.at(2, 0, In::First), z.at(2, 6, In::Last), Qt::ControlModifier);
     }},
    {"copy and paste drop",
     [](Zoomed &z) {
         z.session.setCurrentChar(QStringLiteral("A"), kRed);
         z.click(z.at(1, 1));
         z.click(z.at(3, 2, In::Last));
         z.action("menuCopy")->trigger();
         z.drag(z.at(1, 1, In::First), z.at(3, 2, In::Last));
         z.action("menuPaste")->trigger();
         z.drag(z.at(2, 1), z.at(2, 1) + z.blocks(6, 3));
     }},
    {"Sequential Paste",
     [](Zoomed &z) {
         z.session.setCurrentChar(QStringLiteral("あ"), kBlue);
         z.click(z.at(0, 0));
         z.action("menuCopy")->trigger();
         z.drag(z.at(0, 0, In::First), z.at(1, 0, In::Last));
         z.action("menuSeqPaste")->trigger();
         z.drag(z.at(0, 0), z.at(0, 0) + z.blocks(4, 1));
         z.drag(z.at(4, 1), z.at(4, 1) + z.blocks(3, 4));
     }},
    {"erase area",
     [](Zoomed &z) {
         z.session.setCurrentChar(QStringLiteral("C"), kRed);
         z.drag(z.at(0, 3, In::First), z.at(11, 3, In::Last), Qt::ShiftModifier);
         z.action("menuSelAreaErase")->trigger();
         z.drag(z.at(3, 3, In::First), z.at(6, 3, In::Last));
         z.action("menuErase")->trigger();
     }},
    {"text transmission drop",
     [](Zoomed &z) {
         z.session.hooks.openTextInput(false);
         auto *input = z.session.registry.find<TextInputWindow>(QString::fromLatin1(TextInputWindow::kName));
         ASSERT_NE(input, nullptr);
         input->Text1->setPlainText(QStringLiteral("Aあ"));
         input->Command2->click();
         QLabel *label = z.window->textLabel();
         const QPoint target = z.at(4, 2, In::Last);
         Mouse(label, QEvent::MouseButtonPress, {1, 1});
         Mouse(label, QEvent::MouseMove, QPoint(1, 1) + target - label->pos());
         Mouse(label, QEvent::MouseButtonRelease, {1, 1});
         EXPECT_TRUE(label->isHidden());
     }},
    {"part placement",
     [](Zoomed &z) {
         PartState part;
         part.PartWidth = 2;
         part.PartHeight = 2;
         part.PartLastIndex = 3;
         for (int k = 0; k < 4; ++k)
             part.PartBuffer.push_back(Block{BLOCK_HALF, QString(QChar(u'a' + k)), kBlue});
         z.session.ws.part = part;
         PartPreview *preview = PartPreview::of(z.session, *z.window);
         ASSERT_NE(preview, nullptr);
         preview->showPart(z.session.ws.part);
         const QPoint target = z.at(7, 5, In::Last);
         Mouse(preview, QEvent::MouseButtonPress, {2, 2});
         Mouse(preview, QEvent::MouseMove, QPoint(2, 2) + target - preview->pos());
         Mouse(preview, QEvent::MouseButtonRelease, {2, 2});
         for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                QEvent::MouseButtonRelease})
             Mouse(preview, t, {2, 2});
         EXPECT_TRUE(preview->isHidden());
     }},
};

TEST_F(Zoomed, EveryPointerOperationHitsTheBlocksItHitsAtActualSize)
{
    for (const Operation &op : kOperations) {
        SCOPED_TRACE(op.name);
        open(kActualBlockWidth, 12, 8);
        op.run(*this);
        const std::vector<Block> expected = session.ws.design.DesignBlocks;
        // The operation must have done something, or the comparison proves nothing.
        ASSERT_NE(expected, std::vector<Block>(expected.size(), EmptyBlock()));
        for (int zoom : kZoomWidths) {
            if (zoom == kActualBlockWidth)
                continue;
            SCOPED_TRACE(zoom);
            open(zoom, 12, 8);
            op.run(*this);
            ASSERT_EQ(session.ws.design.DesignBlocks, expected);
            // The canvas's picture agrees with the blocks it paints.
            const QImage &image = canvas()->image();
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 12; ++c)
                    ASSERT_EQ(ColourOf(image.pixelColor(10 * c + 5, 20 * r + 10)), session.ws.design.at(c, r).colour)
                        << c << "," << r;
        }
    }
}

// On the screen at 2 x 4, 4 x 8 and 40 x 80: a block's colour fills exactly its cell, the
// grid lines fall on the cell edges (none below 4 x 8), white beyond the grid.
TEST_F(Zoomed, BlocksFillTheirCellsAndTheGridLiesOnTheEdges)
{
    for (int zoom : {2, 4, 40}) {
        SCOPED_TRACE(zoom);
        open(zoom, 3, 2);
        session.setCurrentChar(QStringLiteral("A"), kRed);
        click(at(1, 1));
        const QImage shown = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int bw = zoom, bh = 2 * zoom;
        const bool grid = zoom >= 4;
        for (int y = 0; y < 2 * bh + 3; ++y) {
            for (int x = 0; x < 3 * bw + 3; ++x) {
                const bool onGrid = grid && x <= 3 * bw && y <= 2 * bh && (x % bw == 0 || y % bh == 0);
                const bool inGrid = x < 3 * bw + (grid ? 1 : 0) && y < 2 * bh + (grid ? 1 : 0);
                const bool inBlock = x / bw == 1 && y / bh == 1 && !onGrid;
                const Colour want = onGrid ? kGridColour : inBlock ? kRed : kWhite;
                ASSERT_EQ(ColourOf(shown.pixelColor(x, y)), want) << x << "," << y << (inGrid ? "" : " outside");
            }
        }
    }
}

// Show Characters: a half-width glyph on a dark block in white inside its one cell, a
// full-width one on a light block in black across its two; nothing outside them.
TEST_F(Zoomed, ShowCharactersDrawsGlyphsInTheirCellsInTheContrastingColour)
{
    for (int zoom : {8, 40}) {
        SCOPED_TRACE(zoom);
        open(zoom, 6, 2);
        session.setCurrentChar(QStringLiteral("W"), 0x00800000); // dark blue
        click(at(0, 0));
        session.setCurrentChar(QStringLiteral("あ"), 0x0080FFFF); // light yellow
        click(at(2, 1));
        const QImage before = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        action("menuShowChars")->trigger();
        EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::ShowCharacters), kShowCharactersOn);
        const QImage shown = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int bw = zoom, bh = 2 * zoom;
        const QRect half(0, 0, bw, bh), pair(2 * bw, bh, 2 * bw, bh);
        int white = 0, blackLeft = 0, blackRight = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == before.pixel(x, y))
                    continue;
                const QPoint p(x, y);
                ASSERT_TRUE(half.contains(p) || pair.contains(p)) << x << "," << y;
                // Edges of a glyph are blended with the block: count the pixels moved towards
                // the glyph's colour, and none may move the other way.
                const int now = qGray(shown.pixel(p)), was = qGray(before.pixel(p));
                if (half.contains(p)) {
                    ASSERT_GE(now, was) << x << "," << y;
                    white += now > was;
                } else {
                    ASSERT_LE(now, was) << x << "," << y;
                    if (now < was)
                        ++(x < 3 * bw ? blackLeft : blackRight);
                }
            }
        }
        EXPECT_GT(white, 0);
        EXPECT_GT(blackLeft, 0);  // centred over both blocks of the pair
        EXPECT_GT(blackRight, 0);
        action("menuShowChars")->trigger();
        EXPECT_EQ(canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32), before);
    }
}

TEST_F(Zoomed, BelowEightBySixteenNoGlyphIsDrawn)
{
    open(6, 4, 2);
    session.setCurrentChar(QStringLiteral("W"), kBlue);
    click(at(1, 1));
    const QImage before = canvas()->grab().toImage();
    action("menuShowChars")->trigger();
    EXPECT_EQ(canvas()->grab().toImage(), before);
}

// Show Characters also on the text label while it waits to be dropped and on the part
// preview: each glyph over the block(s) it will fill, at the canvas's size.
TEST_F(Zoomed, LabelAndPartPreviewShowTheirCharactersInTheirCells)
{
    open(20, 12, 8);
    action("menuShowChars")->trigger();
    session.hooks.openTextInput(false);
    auto *input = session.registry.find<TextInputWindow>(QString::fromLatin1(TextInputWindow::kName));
    ASSERT_NE(input, nullptr);
    input->Text1->setPlainText(QStringLiteral("Aあ"));
    input->Command2->click();
    QLabel *label = window->textLabel();
    EXPECT_EQ(label->size(), QSize(3 * 20 - 1, 40 - 1));
    const QImage shown = label->grab().toImage();
    // Dark ink on the light yellow inside the letter's block and inside the pair's two.
    const auto ink = [](const QImage &img, const QRect &r) {
        int n = 0;
        for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
            for (int x = r.left() + 2; x < r.right() - 1; ++x)
                n += qGray(img.pixel(x, y)) < 100;
        return n;
    };
    EXPECT_GT(ink(shown, QRect(0, 0, 20, 39)), 0);
    EXPECT_GT(ink(shown, QRect(20, 0, 19, 39)), 0);
    EXPECT_GT(ink(shown, QRect(40, 0, 19, 39)), 0);

    PartState part;
    part.PartWidth = 2;
    part.PartHeight = 1;
    part.PartLastIndex = 1;
    part.PartBuffer = {Block{BLOCK_HALF, QStringLiteral("W"), 0x00FFFFFF}, Block{BLOCK_HALF, QStringLiteral(" "), 0x00FFFFFF}};
    PartPreview *preview = PartPreview::of(session, *window);
    preview->showPart(part);
    EXPECT_EQ(preview->size(), QSize(2 * 20 + 1, 40 + 1));
    const QImage withGlyphs = preview->grab().toImage();
    EXPECT_GT(ink(withGlyphs, QRect(0, 0, 20, 40)), 0);
    EXPECT_EQ(ink(withGlyphs, QRect(20, 0, 20, 40)), 0); // a space shows nothing
    action("menuShowChars")->trigger();
    EXPECT_EQ(ink(preview->grab().toImage(), QRect(0, 0, 20, 40)), 0);
}

// The check markers point at the same model point at every zoom, and keep it when the zoom
// changes while they are shown; at actual size they stand where they always stood.
TEST_F(Zoomed, CheckMarkersPointAtTheSameBlockAtEveryZoom)
{
    for (const auto &[col, name] : {std::pair{3, "imgL"}, std::pair{10, "imgR"}}) {
        for (int zoom : {10, 3, 20, 40}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(zoom));
            open(zoom, 12, 3);
            session.ws.design.at(col, 1) = Block{BLOCK_FULL, QStringLiteral("あ"), 0};
            window->findChild<QPushButton *>(QStringLiteral("Command7"))->click();
            auto *marker = window->findChild<QLabel *>(QString::fromLatin1(name));
            ASSERT_TRUE(marker->isVisibleTo(window));
            // The tip: 2 pixels in from the pointing side, 16 down.
            const bool left = QLatin1String(name) == QLatin1String("imgL");
            const QPoint tip = marker->pos() + QPoint(left ? 2 : 30, 16);
            const QPointF model = canvas()->toModel(QPointF(tip));
            const QPointF want(left ? col * 10 + 15 : col * 10 + 7, 20 + 12);
            EXPECT_LE(qAbs(model.x() - want.x()), 10.0 / zoom + 0.001);
            EXPECT_LE(qAbs(model.y() - want.y()), 10.0 / zoom + 0.001);
            if (zoom == 10)
                EXPECT_EQ(marker->pos(), left ? QPoint(col * 10 + 13, 16) : QPoint(col * 10 - 23, 16));
            action("menuZoomIn")->trigger();
            const QPointF after = canvas()->toModel(QPointF(marker->pos() + QPoint(left ? 2 : 30, 16)));
            EXPECT_LE(qAbs(after.x() - want.x()), 10.0 + 0.001) << "after zooming in";
            EXPECT_EQ(PixelToRow(after.y()), 1);
        }
    }
}

// The zoom commands step through the sizes, stop at the ends, and the size is kept.
TEST_F(Zoomed, ZoomCommandsStepAndTheSizeIsKept)
{
    open(kActualBlockWidth, 20, 10);
    action("menuZoomIn")->trigger();
    EXPECT_EQ(canvas()->blockWidth(), 15);
    EXPECT_EQ(ReadSetting(session.paths.SettingsPath, settings::ZoomWidth), QStringLiteral("15"));
    EXPECT_EQ(canvas()->size(), QSize(20 * 15 + 5, 10 * 30 + 5)); // the layout's 70 twips margin
    for (int i = 0; i < 5; ++i)
        action("menuZoomIn")->trigger();
    EXPECT_EQ(canvas()->blockWidth(), 40);
    EXPECT_FALSE(action("menuZoomIn")->isEnabled());
    action("menuActualSize")->trigger();
    EXPECT_EQ(canvas()->blockWidth(), 10);
    for (int i = 0; i < 9; ++i)
        action("menuZoomOut")->trigger();
    EXPECT_EQ(canvas()->blockWidth(), 2);
    EXPECT_FALSE(action("menuZoomOut")->isEnabled());
    // The image keeps the model's pixels at every zoom.
    EXPECT_EQ(canvas()->image().size(), QSize(20 * 10 + 5, 10 * 20 + 5));
    // A hand-edited size that is none of the sizes opens at actual size.
    open(7, 5, 5);
    EXPECT_EQ(canvas()->blockWidth(), 10);
}

// The keys of the View menu reach their commands from the window, with the focus anywhere.
TEST_F(Zoomed, ZoomKeysWork)
{
    open(kActualBlockWidth, 99, 99);
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->findChild<QLineEdit *>(QStringLiteral("txtX"))->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int width;
    } keys[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 15}, {Qt::Key_Plus, Qt::ControlModifier, 20},
        {Qt::Key_Minus, Qt::ControlModifier, 15}, {Qt::Key_0, Qt::ControlModifier, 10},
        {Qt::Key_9, Qt::ControlModifier, -1}, // Fit: whatever this screen gives, never more than actual size here
    };
    for (const auto &k : keys) {
        QTest::keyClick(QApplication::focusWidget(), k.key, k.mods);
        if (k.width > 0)
            EXPECT_EQ(canvas()->blockWidth(), k.width) << k.key;
        else
            EXPECT_LT(canvas()->blockWidth(), 10);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    EXPECT_TRUE(canvas()->showsGlyphs());
}

// Ctrl + wheel zooms and the block under the pointer stays under it; without Ctrl it does not zoom.
TEST_F(Zoomed, CtrlWheelKeepsTheBlockUnderThePointer)
{
    open(kActualBlockWidth, 99, 99);
    QScrollBar *h = window->horizontalScroll(), *v = window->verticalScroll();
    h->setValue(3000);
    v->setValue(6000);
    QWidget *frame = canvas()->parentWidget();
    const QPoint inFrame(300, 150);
    const auto blockUnder = [&] {
        const QPointF model = canvas()->toModel(QPointF(canvas()->mapFrom(frame, inFrame)));
        return QPoint(PixelToCol(model.x()), PixelToRow(model.y()));
    };
    const QPoint before = blockUnder();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers keys) {
        const QPointF pos(canvas()->mapFrom(frame, inFrame));
        QWheelEvent e(pos, canvas()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas(), &e);
    };
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(canvas()->blockWidth(), 10);
    for (int expected : {15, 20, 30}) {
        wheel(120, Qt::ControlModifier);
        EXPECT_EQ(canvas()->blockWidth(), expected);
        EXPECT_EQ(blockUnder(), before) << expected;
    }
    wheel(-240, Qt::ControlModifier);
    EXPECT_EQ(canvas()->blockWidth(), 15);
    EXPECT_EQ(blockUnder(), before);
}

// The zoom commands keep the block in the middle of the frame in the middle; Fit, which
// shows the whole Design, leaves nothing scrolled.
TEST_F(Zoomed, ZoomCommandsKeepTheMiddleOfTheFrame)
{
    open(kActualBlockWidth, 99, 99);
    QScrollBar *h = window->horizontalScroll(), *v = window->verticalScroll();
    h->setValue(3000);
    v->setValue(6000);
    QWidget *frame = canvas()->parentWidget();
    const auto blockInMiddle = [&] {
        const QPoint middle(frame->width() / 2, frame->height() / 2);
        const QPointF model = canvas()->toModel(QPointF(canvas()->mapFrom(frame, middle)));
        return QPoint(PixelToCol(model.x()), PixelToRow(model.y()));
    };
    const QPoint before = blockInMiddle();
    ASSERT_GT(before.x(), 0);
    ASSERT_GT(before.y(), 0);
    for (const auto &[item, width] : {std::pair{"menuZoomIn", 15}, std::pair{"menuZoomIn", 20}, std::pair{"menuZoomOut", 15},
                                      std::pair{"menuActualSize", 10}, std::pair{"menuZoomIn", 15}}) {
        action(item)->trigger();
        ASSERT_EQ(canvas()->blockWidth(), width);
        EXPECT_EQ(blockInMiddle(), before) << item << " to " << width;
    }
    action("menuFit")->trigger();
    ASSERT_LT(canvas()->blockWidth(), 10);
    EXPECT_EQ(canvas()->pos(), QPoint(0, 0));
    EXPECT_TRUE(frame->rect().contains(canvas()->geometry()));
}

// Items on the canvas keep their blocks over a change of zoom.
TEST_F(Zoomed, SelectionAndLabelFollowTheZoom)
{
    open(kActualBlockWidth, 20, 10);
    action("menuCopy")->trigger();
    drag(at(2, 1, In::First), at(4, 3, In::Last));
    auto *area = window->findChild<DottedRect *>(QStringLiteral("Area"));
    const QRectF model = area->area();
    action("menuZoomIn")->trigger();
    action("menuZoomIn")->trigger();
    EXPECT_EQ(area->area(), model);
    EXPECT_EQ(area->geometry().topLeft(), QPoint(2 * 20, 1 * 40));
}

} // namespace
} // namespace tess
