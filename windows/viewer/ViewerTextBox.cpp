/*
 * Edits text in overwrite mode by bytes and paints a mark beside lines whose byte length differs
 * from the expected one. Key presses and input method commits both end in typeText, which has
 * Overwrite work out the edits on plain strings and then applies them to the document. Each change
 * to the document resets the cached length of the blocks it touched, and the next paint or query
 * counts them again. The margin is a child widget that hands its painting back to the box.
 */
#include "windows/viewer/ViewerTextBox.h"

#include "model/LineBytes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

namespace tess {

class ViewerMargin : public QWidget {
public:
    explicit ViewerMargin(ViewerTextBox *box) : QWidget(box), box_(box) { setObjectName(QStringLiteral("picMarks")); }

protected:
    void paintEvent(QPaintEvent *event) override { box_->paintMargin(event); }

private:
    ViewerTextBox *box_;
};

namespace {
// Qt gives a new block the user state -1 as well, so fresh lines start out uncounted. A
// QSyntaxHighlighter on this document would overwrite the same field.
constexpr int kUnknown = -1; // a block's user state before its bytes are counted
const QColor kMarkColour(208, 64, 32);
} // namespace

ViewerTextBox::ViewerTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    margin_ = new ViewerMargin(this);
    setViewportMargins(marginWidth(), 0, 0, 0);
    connect(document(), &QTextDocument::contentsChange, this, &ViewerTextBox::forgetLengths);
    connect(this, &QPlainTextEdit::updateRequest, margin_, [this](const QRect &rect, int dy) {
        if (dy)
            margin_->scroll(0, dy);
        else
            margin_->update(0, rect.y(), margin_->width(), rect.height());
    });
}

// Six pixels at 96 dpi and never under 4: 144 dpi gives 9.
int ViewerTextBox::marginWidth() const { return qMax(4, qRound(logicalDpiX() / 96.0 * 6)); }

void ViewerTextBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect r = contentsRect();
    margin_->setGeometry(r.left(), r.top(), marginWidth(), r.height());
}

void ViewerTextBox::setOverwriting(bool on)
{
    if (on == overwriting_)
        return;
    overwriting_ = on;
    setOverwriteMode(on); // only the caret's shape: typing is handled here, by bytes
    emit overwritingChanged(on);
}

void ViewerTextBox::forgetLengths(int position, int, int added)
{
    QTextDocument *doc = document();
    // If the end of the change lies past the last block, this is invalid and the loop runs to the
    // end of the document.
    const QTextBlock last = doc->findBlock(position + added);
    for (QTextBlock b = doc->findBlock(position); b.isValid(); b = b.next()) {
        b.setUserState(kUnknown);
        if (b == last)
            break;
    }
    // The first line sets the width the others are measured against.
    if (expected_ < 0 && doc->findBlock(position).blockNumber() == 0)
        margin_->update();
}

int ViewerTextBox::lineBytes(const QTextBlock &block) const
{
    int n = block.userState();
    if (n == kUnknown) {
        n = LineBytes(block.text());
        // setUserState is not const, but a copied QTextBlock refers to the same block, so the
        // count is kept in the document.
        QTextBlock(block).setUserState(n);
    }
    return n;
}

void ViewerTextBox::setExpectedBytes(int bytes)
{
    expected_ = bytes;
    margin_->update();
}

int ViewerTextBox::expectedBytes() const
{
    // Zero is a width like any other; only a negative value falls back to the first line.
    return expected_ >= 0 ? expected_ : lineBytes(document()->firstBlock());
}

bool ViewerTextBox::marked(const QTextBlock &block) const
{
    // The empty line after the last line end is no line of the picture.
    if (!block.next().isValid() && block.length() == 1)
        return false;
    return lineBytes(block) != expectedBytes();
}

void ViewerTextBox::paintMargin(QPaintEvent *event)
{
    QPainter p(margin_);
    const int expected = expectedBytes();
    const int bottom = event->rect().bottom();
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= bottom) {
        const qreal height = blockBoundingRect(block).height();
        // The same test as marked(), with the expected width fetched once per paint; change both
        // together.
        if (block.isVisible() && top + height >= event->rect().top() &&
            (block.next().isValid() || block.length() > 1) && lineBytes(block) != expected)
            p.fillRect(QRectF(1, top + 1, margin_->width() - 2, height - 2), kMarkColour);
        top += height;
        block = block.next();
    }
}

void ViewerTextBox::typeText(const QString &boxText)
{
    QTextCursor c = textCursor();
    if (!overwriting_ || c.hasSelection()) {
        c.insertText(boxText);
        setTextCursor(c);
        return;
    }
    const QTextBlock first = c.block();
    QStringList lines;
    // "ab\ncd" holds one line end, so two lines are collected, or fewer when the document ends
    // first.
    const qsizetype wanted = boxText.count(u'\n') + 1;
    for (QTextBlock b = first; b.isValid() && lines.size() < wanted; b = b.next())
        lines << b.text();
    const OverwriteEdit e = Overwrite(lines, c.positionInBlock(), boxText);

    c.beginEditBlock();
    QTextBlock lastGiven = first;
    for (size_t r = 1; r < e.lines.size(); ++r)
        lastGiven = lastGiven.next();
    // Goes in before the line edits: text added at the end of the last line leaves that line's
    // from and to offsets valid.
    if (!e.appended.isEmpty()) {
        c.setPosition(lastGiven.position() + lastGiven.length() - 1);
        c.insertText(e.appended);
    }
    // From the last line back, so that the places of the lines before stay where they were.
    QTextBlock b = lastGiven;
    // The test comes before the decrement, so the unsigned r runs 2, 1, 0 for three lines and the
    // loop is skipped for none.
    for (size_t r = e.lines.size(); r-- > 0; b = b.previous()) {
        const OverwriteLineEdit &l = e.lines[r];
        c.setPosition(b.position() + l.from);
        c.setPosition(b.position() + l.to, QTextCursor::KeepAnchor);
        c.insertText(l.text);
    }
    QTextBlock caretBlock = first;
    for (int r = 0; r < e.caretLine; ++r)
        caretBlock = caretBlock.next();
    c.setPosition(caretBlock.position() + e.caretPos);
    c.endEditBlock();
    // textCursor() returned a copy, so the caret moves only when it is set back.
    setTextCursor(c);
}

void ViewerTextBox::keyPressEvent(QKeyEvent *event)
{
    // Insert with a modifier, such as Shift+Insert for paste, goes on to the base class.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriting(!overwriting_);
        return;
    }
    const QString typed = event->text();
    // Half of a surrogate pair is not printable by itself, so it is let through explicitly. Enter
    // and Backspace carry control characters and fail this test.
    const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar ch) {
        return ch.isPrint() || ch.isSurrogate();
    });
    if (overwriting_ && printable && !textCursor().hasSelection() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !isReadOnly()) {
        typeText(typed);
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A word from the input method is overwritten as typed characters are.
void ViewerTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!overwriting_ || event->commitString().isEmpty() || event->replacementLength() != 0 ||
        textCursor().hasSelection()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const QString commit = event->commitString();
    // Carries the preedit and attributes but no commit string, so the base class does not insert
    // the word that typeText then writes.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&rest); // removes the preedit, commits nothing
    typeText(commit);
}

} // namespace tess
